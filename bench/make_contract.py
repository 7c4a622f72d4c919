#!/usr/bin/python3
"""Writes a 250-page contract as DOCX with python-docx for bench/document.sh: numbered
clauses of long paragraphs in portrait sections, and every tenth clause a schedule in a
landscape section of its own (a wide table of twelve columns), each section with its header
and a footer with the page number.

    make_contract.py OUT.docx [CLAUSES]
"""
import random
import sys

import docx
from docx.enum.section import WD_ORIENT, WD_SECTION
from docx.oxml import OxmlElement
from docx.oxml.ns import qn
from docx.shared import Mm

WORDS = ("the parties agree that any obligation under this agreement shall survive its "
         "termination where the law so requires and each party bears its own costs").split()


def page_field(paragraph):
    """A PAGE field at the end of the paragraph."""
    run = paragraph.add_run()
    for kind, text in (("begin", None), (None, "PAGE"), ("end", None)):
        if kind:
            element = OxmlElement("w:fldChar")
            element.set(qn("w:fldCharType"), kind)
        else:
            element = OxmlElement("w:instrText")
            element.text = text
        run._r.append(element)


def frame(section, landscape, title):
    section.orientation = WD_ORIENT.LANDSCAPE if landscape else WD_ORIENT.PORTRAIT
    section.page_width, section.page_height = (Mm(297), Mm(210)) if landscape else (Mm(210), Mm(297))
    section.header.is_linked_to_previous = False
    section.header.paragraphs[0].text = title
    section.footer.is_linked_to_previous = False
    footer = section.footer.paragraphs[0]
    footer.text = "Page "
    page_field(footer)


def main():
    out = sys.argv[1]
    clauses = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    pick = random.Random(11).choice
    document = docx.Document()
    frame(document.sections[0], False, "Master services agreement")
    for clause in range(1, clauses + 1):
        if clause % 10 == 0:
            frame(document.add_section(WD_SECTION.NEW_PAGE), True, "Schedule %d" % (clause // 10))
            document.add_heading("Schedule %d: prices" % (clause // 10), level=2)
            table = document.add_table(rows=16, cols=12)
            table.style = "Table Grid"
            for row in range(16):
                for column in range(12):
                    table.cell(row, column).text = (
                        "Item %d" % row if column == 0 else "%d.%02d" % (row * column, column))
            frame(document.add_section(WD_SECTION.NEW_PAGE), False, "Master services agreement")
            continue
        document.add_heading("%d. Clause %d" % (clause, clause), level=1)
        for _ in range(4):
            document.add_paragraph(" ".join(pick(WORDS) for _ in range(90)).capitalize() + ".")
    document.save(out)


main()
