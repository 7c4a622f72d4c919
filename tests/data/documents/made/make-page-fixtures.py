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


def pandoc_many_notes(folder):
    """Two hundred paragraphs of fifty words, about thirty pages, each starting "ParaK" (K
    from 0); every third one cites a footnote right after that word, note N reading
    "Footnote N of paragraph K" and some forty words more, so that most pages move lines
    on for their notes. A small table follows every twenty-fifth paragraph."""
    words = ("lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod "
             "tempor").split()
    blocks = []
    notes = []
    for index in range(200):
        text = " ".join(words[(index + k) % len(words)] for k in range(50))
        mark = ""
        if index % 3 == 1:
            number = len(notes) + 1
            mark = "[^%d]" % number
            notes.append("[^%d]: Footnote %d of paragraph %d %s." %
                         (number, number, index,
                          " ".join(words[(index + k) % len(words)] for k in range(40))))
        blocks.append("Para%d %s%s %s." % (index, words[index % len(words)], mark, text))
        if index % 25 == 24:
            blocks.append("| region | staff | budget |\n|---|---|---|\n" +
                          "\n".join("| r%d | %d | %d |" % (row, row * 7, row * 11)
                                    for row in range(4)))
    source = os.path.join(folder, "many.md")
    with open(source, "w", encoding="utf-8") as out:
        out.write("\n\n".join(blocks + notes) + "\n")
    subprocess.run(["pandoc", source, "-o", os.path.join(HERE, "pandoc_many_notes.docx")],
                   check=True)


def numbered_notes(folder):
    """Three paragraphs citing footnotes "Footnote alpha/beta/gamma text." (pandoc), the
    second ending a section of its own page (python-docx), the settings numbering footnotes
    in lower-case roman from 3, again in each section, and endnotes in capitals: LibreOffice
    prints iii and iv on page 1, iii on page 2."""
    import copy
    import docx
    from docx.oxml.ns import qn
    from docx.oxml import OxmlElement

    source = os.path.join(folder, "numbered.md")
    with open(source, "w", encoding="utf-8") as out:
        out.write("First cited[^1] paragraph.\n\nSecond cited[^2] paragraph.\n\n"
                  "Third cited[^3] paragraph.\n\n[^1]: Footnote alpha text.\n\n"
                  "[^2]: Footnote beta text.\n\n[^3]: Footnote gamma text.\n")
    made = os.path.join(folder, "numbered.docx")
    subprocess.run(["pandoc", source, "-o", made], check=True)
    document = docx.Document(made)
    second = document.paragraphs[1]._p
    second.get_or_add_pPr().append(copy.deepcopy(document.sections[-1]._sectPr))
    # Word takes them from the settings and from each section; LibreOffice from sections.
    places = [document.settings.element, second.pPr.find(qn("w:sectPr")),
              document.sections[-1]._sectPr]
    for place in places:
        for index, (kind, values) in enumerate(
                (("footnotePr", (("numFmt", "lowerRoman"), ("numStart", "3"),
                                 ("numRestart", "eachSect"))),
                 ("endnotePr", (("numFmt", "upperLetter"),)))):
            properties = OxmlElement("w:" + kind)
            for name, value in values:
                child = OxmlElement("w:" + name)
                child.set(qn("w:val"), value)
                properties.append(child)
            if place is document.settings.element:
                place.append(properties)
            else:
                place.insert(index, properties)
    document.save(os.path.join(HERE, "pydocx_numbered_notes.docx"))


def python_docx_sections():
    """Four sections, each starting a new page: A4 portrait with "Opening header" and footer
    "Left part<tab>Centre part<tab>Right part" (centre and right tab stops); A4 landscape
    that names no header (it keeps the first section's); US Letter portrait with its own
    "Letter header" and an even-page "Even header" (the settings ask for even pages of their
    own), over three pages; A5 portrait. Each section's paragraphs start with "SectionN".
    LibreOffice prints 1 + 1 + 3 + 1 pages."""
    import docx
    from docx.enum.section import WD_ORIENT, WD_SECTION
    from docx.enum.text import WD_TAB_ALIGNMENT
    from docx.oxml.ns import qn
    from docx.shared import Mm, Pt

    document = docx.Document()
    first = document.sections[0]
    first.page_width, first.page_height = Mm(210), Mm(297)
    first.header.paragraphs[0].text = "Opening header"
    footer = first.footer.paragraphs[0]
    footer.text = "Left part\tCentre part\tRight part"
    footer.paragraph_format.tab_stops.clear_all()
    width = first.page_width - first.left_margin - first.right_margin
    footer.paragraph_format.tab_stops.add_tab_stop(width // 2, WD_TAB_ALIGNMENT.CENTER)
    footer.paragraph_format.tab_stops.add_tab_stop(width, WD_TAB_ALIGNMENT.RIGHT)
    document.add_paragraph("Section1 opens the document on a portrait page.")

    landscape = document.add_section(WD_SECTION.NEW_PAGE)
    landscape.orientation = WD_ORIENT.LANDSCAPE
    landscape.page_width, landscape.page_height = Mm(297), Mm(210)
    document.add_paragraph("Section2 is printed across a landscape page.")

    letter = document.add_section(WD_SECTION.NEW_PAGE)
    letter.orientation = WD_ORIENT.PORTRAIT
    letter.page_width, letter.page_height = Pt(612), Pt(792)
    letter.header.is_linked_to_previous = False
    letter.header.paragraphs[0].text = "Letter header"
    letter.even_page_header.is_linked_to_previous = False
    letter.even_page_header.paragraphs[0].text = "Even header"
    document.settings.odd_and_even_pages_header_footer = True
    for page in range(3):
        if page:
            document.add_page_break()
        document.add_paragraph("Section3 page %d on US Letter paper." % (page + 1))

    small = document.add_section(WD_SECTION.NEW_PAGE)
    small.page_width, small.page_height = Mm(148), Mm(210)
    small.left_margin = small.right_margin = Mm(15)
    document.add_paragraph("Section4 closes the document on A5.")
    document.save(os.path.join(HERE, "pydocx_sections.docx"))


def libreoffice_title_page_doc(folder):
    """Word 97 of the python-docx report with a cover page of its own (pydocx_title_page.docx,
    made by make-docx-fixtures.py): its first-page header and footer stories and
    sprmSFTitlePage."""
    subprocess.run(["soffice", "--headless", "--convert-to", "doc", "--outdir", folder,
                    os.path.join(HERE, "pydocx_title_page.docx")],
                   check=True, stdout=subprocess.DEVNULL)
    os.replace(os.path.join(folder, "pydocx_title_page.doc"),
               os.path.join(HERE, "lo_title_page.doc"))


python_docx_exact_spacing()
python_docx_sections()
with tempfile.TemporaryDirectory() as folder:
    pandoc_page_notes(folder)
    pandoc_many_notes(folder)
    numbered_notes(folder)
    libreoffice_title_page_doc(folder)
