#!/usr/bin/python3
"""Makes the small Word documents the DOCX tests read, with the programs users make them with:
LibreOffice (from a flat OpenDocument text written here), pandoc (from Markdown) and
python-docx. Run from anywhere: ./make-docx-fixtures.py; it writes beside itself.
Needs soffice (libreoffice-writer), pandoc and python3-docx (Debian packages)."""

import base64
import os
import struct
import subprocess
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(width, height, rgb):
    """A PNG of one colour."""
    row = b"\x00" + bytes(rgb) * width
    raw = row * height

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


FODT = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink"
 xmlns:dc="http://purl.org/dc/elements/1.1/"
 xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:meta><dc:title>Quarterly Report</dc:title></office:meta>
 <office:styles>
  <style:style style:name="Standard" style:family="paragraph">
   <style:text-properties fo:font-size="11pt" style:font-name="DejaVu Sans"/>
  </style:style>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="pm1">
   <style:page-layout-properties fo:page-width="8.5in" fo:page-height="11in"
    fo:margin-top="0.5in" fo:margin-bottom="0.5in" fo:margin-left="1in" fo:margin-right="1in"/>
   <style:header-style><style:header-footer-properties fo:min-height="0.4in"/></style:header-style>
   <style:footer-style><style:header-footer-properties fo:min-height="0.4in"/></style:footer-style>
  </style:page-layout>
  <style:style style:name="Indented" style:family="paragraph" style:parent-style-name="Standard">
   <style:paragraph-properties fo:margin-left="1in" fo:margin-right="0.5in" fo:text-indent="0.5in"
    fo:text-align="justify" fo:margin-top="0.25in" fo:margin-bottom="0.125in" fo:line-height="150%"/>
  </style:style>
  <style:style style:name="Centred" style:family="paragraph" style:parent-style-name="Standard">
   <style:paragraph-properties fo:text-align="center"/>
  </style:style>
  <style:style style:name="NewPage" style:family="paragraph" style:parent-style-name="Standard">
   <style:paragraph-properties fo:break-before="page"/>
  </style:style>
  <style:style style:name="Rtl" style:family="paragraph" style:parent-style-name="Standard">
   <style:paragraph-properties style:writing-mode="rl-tb" fo:text-align="end"/>
  </style:style>
  <style:style style:name="Grid" style:family="table">
   <style:table-properties style:width="6in" table:align="left"/>
  </style:style>
  <style:style style:name="Grid.A" style:family="table-column">
   <style:table-column-properties style:column-width="1.5in"/>
  </style:style>
  <style:style style:name="Grid.B" style:family="table-column">
   <style:table-column-properties style:column-width="3in"/>
  </style:style>
  <style:style style:name="Grid.C" style:family="table-column">
   <style:table-column-properties style:column-width="1.5in"/>
  </style:style>
  <style:style style:name="Cell" style:family="table-cell">
   <style:table-cell-properties fo:border="0.5pt solid #000000" fo:padding="0.04in"/>
  </style:style>
  <style:style style:name="Shaded" style:family="table-cell">
   <style:table-cell-properties fo:border="0.5pt solid #000000" fo:padding="0.04in"
    fo:background-color="#ffcc00"/>
  </style:style>
  <style:style style:name="fr1" style:family="graphic">
   <style:graphic-properties style:wrap="none" style:vertical-pos="top"/>
  </style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1">
   <style:header><text:p text:style-name="Centred">Report header</text:p></style:header>
   <style:footer><text:p text:style-name="Centred">Page <text:page-number text:select-page="current">1</text:page-number> of <text:page-count>3</text:page-count></text:p></style:footer>
  </style:master-page>
 </office:master-styles>
 <office:body><office:text>
  <text:h text:outline-level="1">Quarterly Report</text:h>
  <text:p text:style-name="Indented">An indented, justified paragraph with a first-line indent and one and a half line spacing, long enough to wrap over several lines of the page so that its indents show on every line of it.</text:p>
  <text:p text:style-name="Standard">Sales rose<text:note text:id="n1" text:note-class="footnote"><text:note-citation>1</text:note-citation><text:note-body><text:p>Audited figures.</text:p></text:note-body></text:note> in every region.</text:p>
  <table:table table:name="Figures" table:style-name="Grid">
   <table:table-column table:style-name="Grid.A"/>
   <table:table-column table:style-name="Grid.B"/>
   <table:table-column table:style-name="Grid.C"/>
   <table:table-row>
    <table:table-cell table:style-name="Shaded"><text:p>Region</text:p></table:table-cell>
    <table:table-cell table:style-name="Shaded"><text:p>Product</text:p></table:table-cell>
    <table:table-cell table:style-name="Shaded"><text:p>Units</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell table:style-name="Cell" table:number-rows-spanned="2"><text:p>North</text:p></table:table-cell>
    <table:table-cell table:style-name="Cell"><text:p>Kettles</text:p></table:table-cell>
    <table:table-cell table:style-name="Cell"><text:p>120</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:covered-table-cell/>
    <table:table-cell table:style-name="Cell"><text:p>Toasters</text:p></table:table-cell>
    <table:table-cell table:style-name="Cell"><text:p>85</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell table:style-name="Cell" table:number-columns-spanned="2"><text:p>Total for all products</text:p></table:table-cell>
    <table:covered-table-cell/>
    <table:table-cell table:style-name="Cell"><text:p>205</text:p></table:table-cell>
   </table:table-row>
  </table:table>
  <text:p text:style-name="Standard">A picture follows.</text:p>
  <text:p text:style-name="Standard"><draw:frame draw:style-name="fr1" draw:name="Chart" text:anchor-type="as-char" svg:width="2in" svg:height="1in"><draw:image><office:binary-data>{picture}</office:binary-data></draw:image><svg:desc>A red bar</svg:desc></draw:frame></text:p>
  <text:p text:style-name="NewPage">Second page starts here.</text:p>
  <text:list>
   <text:list-item><text:p>First bullet</text:p>
    <text:list><text:list-item><text:p>Inner bullet</text:p></text:list-item></text:list>
   </text:list-item>
   <text:list-item><text:p>Second bullet</text:p></text:list-item>
  </text:list>
  <text:p text:style-name="Rtl">שלום עולם</text:p>
  <text:p text:style-name="NewPage">Third page.</text:p>
 </office:text></office:body>
</office:document>
"""

MARKDOWN = """# Nested lists

1. First step
    - a bullet under the first step
    - another bullet
2. Second step
    1. Inner one
    2. Inner two

Closing paragraph.
"""


def libreoffice_report(folder):
    source = os.path.join(folder, "lo_report.fodt")
    with open(source, "w", encoding="utf-8") as out:
        out.write(FODT.replace("{picture}", base64.b64encode(png(200, 100, (220, 30, 30))).decode()))
    subprocess.run(["soffice", "--headless", "--convert-to", "docx", "--outdir", HERE, source],
                   check=True, stdout=subprocess.DEVNULL)


def pandoc_lists(folder):
    source = os.path.join(folder, "lists.md")
    with open(source, "w", encoding="utf-8") as out:
        out.write(MARKDOWN)
    subprocess.run(["pandoc", source, "-o", os.path.join(HERE, "pandoc_nested_lists.docx")],
                   check=True)


def python_docx_styles(folder):
    import docx
    from docx.shared import Pt

    document = docx.Document()
    document.core_properties.title = "Style lists"
    document.add_heading("Lists by style", level=1)
    for item in ("Apples", "Pears"):
        document.add_paragraph(item, style="List Bullet")
    for item in ("Wash", "Cut", "Serve"):
        document.add_paragraph(item, style="List Number")
    table = document.add_table(rows=2, cols=2)
    table.style = "Table Grid"
    for row, cells in enumerate((("Name", "Count"), ("Apples", "3"))):
        for column, text in enumerate(cells):
            table.cell(row, column).text = text
    document.add_page_break()
    picture = os.path.join(folder, "blue.png")
    with open(picture, "wb") as out:
        out.write(png(40, 40, (30, 60, 200)))
    document.add_picture(picture, width=Pt(144))
    paragraph = document.add_paragraph("مرحبا بالعالم")
    paragraph.paragraph_format.alignment = 2  # right
    bidi = paragraph._p.get_or_add_pPr().makeelement(docx.oxml.ns.qn("w:bidi"), {})
    paragraph._p.get_or_add_pPr().insert(0, bidi)
    document.save(os.path.join(HERE, "pydocx_list_styles.docx"))


def python_docx_title_page(folder):
    """A report whose cover page has a header and footer of its own (Word's "Different First
    Page"), and whose other pages share the running ones."""
    import docx

    document = docx.Document()
    section = document.sections[0]
    section.different_first_page_header_footer = True
    section.first_page_header.paragraphs[0].text = "Cover header of the report"
    section.first_page_footer.paragraphs[0].text = "Cover footer of the report"
    section.header.paragraphs[0].text = "Running header of the report"
    section.footer.paragraphs[0].text = "Running footer of the report"
    document.add_heading("Cover", level=0)
    for page in ("Second", "Third"):
        document.add_page_break()
        document.add_paragraph(page + " page of the body.")
    document.save(os.path.join(HERE, "pydocx_title_page.docx"))
    # LibreOffice's RTF of it keeps the cover's own header and footer (\\titlepg, \\headerf).
    subprocess.run(["soffice", "--headless", "--convert-to", "rtf", "--outdir", HERE,
                    os.path.join(HERE, "pydocx_title_page.docx")],
                   check=True, stdout=subprocess.DEVNULL)


with tempfile.TemporaryDirectory() as folder:
    libreoffice_report(folder)
    pandoc_lists(folder)
    python_docx_styles(folder)
    python_docx_title_page(folder)
