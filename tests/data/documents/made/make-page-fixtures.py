#!/usr/bin/python3
"""Makes the Word documents the page tests read (line spacing, notes, sections) with the
programs users make them with: python-docx and pandoc. Run from anywhere:
./make-page-fixtures.py; it writes beside itself. Needs pandoc, python3-docx (Debian
packages), and soffice (libreoffice-writer) for the RTF and .doc copies."""

import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def python_docx_exact_spacing():
    """A first paragraph whose exact line spacing (7.7 pt) is smaller than its 11-point font,
    then paragraphs of exact 4 pt, at-least and double spacing."""
    import docx
    from docx.enum.text import WD_LINE_SPACING
    from docx.shared import Pt

    document = docx.Document()
    cases = (("Tightly spaced opening paragraph", WD_LINE_SPACING.EXACTLY, Pt(7.7)),
             ("Ordinary second paragraph", None, None),
             ("Squeezed third paragraph", WD_LINE_SPACING.EXACTLY, Pt(4)),
             ("Roomy fourth paragraph", WD_LINE_SPACING.AT_LEAST, Pt(30)),
             ("Doubled fifth paragraph", WD_LINE_SPACING.DOUBLE, None))
    for text, rule, height in cases:
        paragraph = document.add_paragraph(text + " with more words after its start.")
        if rule is not None:
            paragraph.paragraph_format.line_spacing_rule = rule
        if height is not None:
            paragraph.paragraph_format.line_spacing = height
    document.save(os.path.join(HERE, "pydocx_exact_spacing.docx"))


def pandoc_page_notes(folder):
    """Sixty paragraphs of sixty words, about seven pages; paragraphs 3, 26, 27 and 51 start
    with "CitedN" and end citing footnote N ("Footnote text number N about the page."), the
    first pages' notes on pages 1 and 3, as LibreOffice prints them. Then the same document
    as OpenDocument (pandoc), RTF and Word 97 (LibreOffice)."""
    words = ("lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod "
             "tempor").split()
    paragraphs = []
    for index in range(60):
        text = " ".join(words[(index + k) % len(words)] for k in range(60))
        if index in (2, 25, 26, 50):
            number = len([p for p in paragraphs if p.startswith("Cited")]) + 1
            text = "Cited%d paragraph here %s[^%d]" % (number, text, number)
        paragraphs.append(text)
    notes = ["[^%d]: Footnote text number %d about the page." % (n, n) for n in range(1, 5)]
    source = os.path.join(folder, "notes.md")
    with open(source, "w", encoding="utf-8") as out:
        out.write("\n\n".join(paragraphs + notes) + "\n")
    docx = os.path.join(HERE, "pandoc_page_notes.docx")
    subprocess.run(["pandoc", source, "-o", docx], check=True)
    subprocess.run(["pandoc", source, "-o", os.path.join(HERE, "pandoc_page_notes.odt")],
                   check=True)
    for kind in ("rtf", "doc"):
        subprocess.run(["soffice", "--headless", "--convert-to", kind, "--outdir", folder, docx],
                       check=True, stdout=subprocess.DEVNULL)
        os.replace(os.path.join(folder, "pandoc_page_notes." + kind),
                   os.path.join(HERE, "lo_page_notes." + kind))


python_docx_exact_spacing()
with tempfile.TemporaryDirectory() as folder:
    pandoc_page_notes(folder)
