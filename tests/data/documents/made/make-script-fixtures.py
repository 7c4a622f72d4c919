#!/usr/bin/python3
"""Makes the documents the text-layer tests read: right-to-left paragraphs in Arabic and
Hebrew, and characters that no installed font draws, in the body, a table cell and the
header. python-docx writes the Word document (python3-docx), LibreOffice (soffice) the
OpenDocument copy. Run from anywhere: ./make-script-fixtures.py; it writes beside itself."""

import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# U+10FFFD is for private use, in the last plane, where no font has a glyph; U+E000 is too,
# in the first plane, where fonts of icons draw their own.
NO_FONT = "\U0010fffd"
PRIVATE = "\ue000"


def right_to_left(paragraph):
    """Marks a python-docx paragraph and its runs as right-to-left (w:bidi, w:rtl)."""
    from docx.oxml import OxmlElement
    from docx.oxml.ns import qn

    properties = paragraph._p.get_or_add_pPr()
    properties.append(OxmlElement("w:bidi"))
    for run in paragraph.runs:
        run._r.get_or_add_rPr().append(OxmlElement("w:rtl"))


def python_docx_scripts():
    import docx

    document = docx.Document()
    document.sections[0].header.paragraphs[0].text = "Header mark" + NO_FONT + "end"
    document.add_paragraph("Opening words in English.")
    right_to_left(document.add_paragraph("مرحبا بالعالم السلام عليكم"))
    right_to_left(document.add_paragraph("שלום עולם זוהי פסקה בעברית"))
    document.add_paragraph("Mixed line with كلمة عربية and מילה עברית inside.")
    document.add_paragraph("Boxes" + PRIVATE + NO_FONT + "between words.")
    table = document.add_table(rows=1, cols=2)
    table.style = "Table Grid"
    table.cell(0, 0).text = "Cell" + NO_FONT + "text"
    table.cell(0, 1).text = "جدول"
    path = os.path.join(HERE, "pydocx_scripts.docx")
    document.save(path)
    return path


def main():
    docx_path = python_docx_scripts()
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["soffice", "--headless", "--convert-to", "odt", "--outdir", folder,
                        docx_path], check=True, stdout=subprocess.DEVNULL)
        os.replace(os.path.join(folder, "pydocx_scripts.odt"),
                   os.path.join(HERE, "lo_scripts.odt"))


if __name__ == "__main__":
    main()
