#!/usr/bin/env python3
"""Writes a 50-page report as flat OpenDocument text (.fodt) for bench/document.sh, which has
LibreOffice turn it into DOCX and ODT: headings, paragraphs, a table and a picture in every
section, footnotes, and a header and footer with the page number and count on every page.

    make_report.py OUT.fodt [SECTIONS]
"""
import base64
import random
import struct
import sys
import zlib


def png(width, height, seed):
    """A small RGB gradient picture, made without any imaging library."""
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            row += bytes(((x * 255 // width + seed * 40) % 256, (y * 255 // height) % 256,
                          (seed * 70) % 256))
        rows.append(bytes(row))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


WORDS = ("the staff of the office found that efficient figures and affine maps made the "
         "quarterly review clearer while budgets grew in every region of the company").split()


def sentence(pick, words=18):
    text = " ".join(pick(WORDS) for _ in range(words))
    return text[0].upper() + text[1:] + "."


def main():
    out = sys.argv[1]
    sections = int(sys.argv[2]) if len(sys.argv) > 2 else 25
    rnd = random.Random(16)
    pick = rnd.choice
    pictures = [base64.b64encode(png(320, 200, seed)).decode() for seed in range(4)]
    body = []
    note = 0
    for section in range(1, sections + 1):
        body.append(f'<text:h text:style-name="Heading_20_1" text:outline-level="1">'
                    f'{section}. Section {section}</text:h>')
        for paragraph in range(4):
            note += 1
            body.append(
                f'<text:p text:style-name="Text_20_body">{sentence(pick, 60)} '
                f'<text:note text:id="n{note}" text:note-class="footnote"><text:note-citation>'
                f'{note}</text:note-citation><text:note-body><text:p text:style-name="Footnote">'
                f'{sentence(pick, 12)}</text:p></text:note-body></text:note> '
                f'{sentence(pick, 40)}</text:p>')
        body.append(f'<text:h text:style-name="Heading_20_2" text:outline-level="2">'
                    f'Figures of section {section}</text:h>')
        rows = ['<table:table-row>' + ''.join(
            f'<table:table-cell office:value-type="string"><text:p>{head}</text:p>'
            f'</table:table-cell>' for head in ("Region", "Staff", "Budget", "Change")) +
            '</table:table-row>']
        for row in range(8):
            cells = (f"Region {row + 1}", str(rnd.randint(5, 900)), f"{rnd.randint(1, 99)}.{rnd.randint(0, 9)} M",
                     f"{rnd.randint(-20, 40)} %")
            rows.append('<table:table-row>' + ''.join(
                f'<table:table-cell table:style-name="Cell" office:value-type="string">'
                f'<text:p>{cell}</text:p></table:table-cell>' for cell in cells) +
                '</table:table-row>')
        body.append(f'<table:table table:name="Table{section}" table:style-name="Table">'
                    '<table:table-column table:number-columns-repeated="4"/>' + "".join(rows) +
                    '</table:table>')
        body.append(
            f'<text:p text:style-name="Text_20_body"><draw:frame draw:name="Picture{section}" '
            f'text:anchor-type="as-char" svg:width="8cm" svg:height="5cm"><draw:image>'
            f'<office:binary-data>{pictures[section % 4]}</office:binary-data></draw:image>'
            f'</draw:frame></text:p>')
        body.append(f'<text:p text:style-name="Text_20_body">{sentence(pick, 50)}</text:p>')
    page_fields = ('<text:page-number text:select-page="current">1</text:page-number> of '
                   '<text:page-count>1</text:page-count>')
    document = f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:dc="http://purl.org/dc/elements/1.1/"
 xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:meta><dc:title>Annual staff report</dc:title></office:meta>
<office:styles>
 <style:style style:name="Standard" style:family="paragraph">
  <style:text-properties style:font-name="DejaVu Serif" fo:font-family="'DejaVu Serif'" fo:font-size="11pt"/></style:style>
 <style:style style:name="Text_20_body" style:display-name="Text body" style:family="paragraph" style:parent-style-name="Standard">
  <style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0.25cm" fo:text-align="justify"/></style:style>
 <style:style style:name="Heading_20_1" style:display-name="Heading 1" style:family="paragraph" style:parent-style-name="Standard" style:default-outline-level="1">
  <style:paragraph-properties fo:margin-top="0.6cm" fo:margin-bottom="0.3cm"/>
  <style:text-properties fo:font-size="18pt" fo:font-weight="bold"/></style:style>
 <style:style style:name="Heading_20_2" style:display-name="Heading 2" style:family="paragraph" style:parent-style-name="Standard" style:default-outline-level="2">
  <style:paragraph-properties fo:margin-top="0.4cm" fo:margin-bottom="0.2cm"/>
  <style:text-properties fo:font-size="14pt" fo:font-weight="bold"/></style:style>
 <style:style style:name="Footnote" style:family="paragraph" style:parent-style-name="Standard">
  <style:text-properties fo:font-size="9pt"/></style:style>
</office:styles>
<office:automatic-styles>
 <style:style style:name="Table" style:family="table"><style:table-properties style:width="16cm" table:align="left"/></style:style>
 <style:style style:name="Cell" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000" fo:padding="0.1cm"/></style:style>
 <style:page-layout style:name="Page"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-top="1.5cm" fo:margin-bottom="1.5cm" fo:margin-left="2cm" fo:margin-right="2cm"/>
  <style:header-style><style:header-footer-properties fo:min-height="0.6cm" fo:margin-bottom="0.3cm"/></style:header-style>
  <style:footer-style><style:header-footer-properties fo:min-height="0.6cm" fo:margin-top="0.3cm"/></style:footer-style>
 </style:page-layout>
</office:automatic-styles>
<office:master-styles>
 <style:master-page style:name="Standard" style:page-layout-name="Page">
  <style:header><text:p text:style-name="Standard">Annual staff report, page {page_fields}</text:p></style:header>
  <style:footer><text:p text:style-name="Standard">Kelvo Holdings, internal</text:p></style:footer>
 </style:master-page>
</office:master-styles>
<office:body><office:text>
{chr(10).join(body)}
</office:text></office:body></office:document>
'''
    with open(out, "w", encoding="utf-8") as handle:
        handle.write(document)


if __name__ == "__main__":
    main()
