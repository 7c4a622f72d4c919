#!/usr/bin/python3
"""Makes the documents the tests of drawn things read: paragraphs with borders and shading.
python-docx writes the Word document (python3-docx), LibreOffice (soffice) the OpenDocument
copy. Run from anywhere: ./make-drawing-fixtures.py; it writes beside itself."""

import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def add_xml(paragraph, xml):
    """Appends raw WordprocessingML to a python-docx paragraph's properties."""
    from docx.oxml import parse_xml
    from docx.oxml.ns import nsdecls

    paragraph._p.get_or_add_pPr().append(parse_xml(xml.replace("W", nsdecls("w"), 1)))


def python_docx_boxes():
    import docx
    from docx.shared import Pt

    document = docx.Document()
    document.add_paragraph("Opening plain paragraph.")
    boxed = document.add_paragraph("Boxed paragraph in a red frame of one and a half points.")
    add_xml(boxed, '<w:pBdr W>'
            '<w:top w:val="single" w:sz="12" w:space="4" w:color="FF0000"/>'
            '<w:left w:val="single" w:sz="12" w:space="4" w:color="FF0000"/>'
            '<w:bottom w:val="single" w:sz="12" w:space="4" w:color="FF0000"/>'
            '<w:right w:val="single" w:sz="12" w:space="4" w:color="FF0000"/>'
            '</w:pBdr>')
    document.add_paragraph("Middle plain paragraph.").paragraph_format.space_before = Pt(18)
    shaded = document.add_paragraph("Shaded paragraph on a yellow ground.")
    add_xml(shaded, '<w:shd W w:val="clear" w:color="auto" w:fill="FFFF00"/>')
    ruled = document.add_paragraph("Ruled paragraph with a blue line under it.")
    add_xml(ruled, '<w:pBdr W>'
            '<w:bottom w:val="single" w:sz="24" w:space="1" w:color="0000FF"/></w:pBdr>')
    document.add_paragraph("Closing plain paragraph.").paragraph_format.space_before = Pt(18)
    path = os.path.join(HERE, "pydocx_boxes.docx")
    document.save(path)
    return path


def main():
    docx_path = python_docx_boxes()
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["soffice", "--headless", "--convert-to", "odt", "--outdir", folder,
                        docx_path], check=True, stdout=subprocess.DEVNULL)
        os.replace(os.path.join(folder, "pydocx_boxes.odt"), os.path.join(HERE, "lo_boxes.odt"))


if __name__ == "__main__":
    main()
