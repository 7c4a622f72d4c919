#!/usr/bin/env python3
"""Makes lo_structure.odt and lo_structure.doc: one small report that holds every structure
the OpenDocument and Word readers keep (page layout, header and footer with page fields, a
title, headings, aligned and indented paragraphs, nested and lettered lists, a table with
widths, spans and a shaded cell, a picture, a footnote, an endnote and page breaks).

The report is written as flat OpenDocument XML here and saved by LibreOffice:
    python3 tests/data/documents/make_structure_documents.py
Needs soffice (LibreOffice) on the PATH; writes beside this script.
"""
import base64
import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(width, height, rgb):
    """A plain PNG of one colour."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    row = b"\x00" + bytes(rgb) * width
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(row * height)) + chunk(b"IEND", b""))


PICTURE = base64.b64encode(png(80, 40, (200, 30, 30))).decode()

FODT = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:dc="http://purl.org/dc/elements/1.1/"
 xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:meta><dc:title>Quarterly Structure Report</dc:title></office:meta>
 <office:styles>
  <style:style style:name="Standard" style:family="paragraph">
   <style:text-properties fo:font-size="11pt"/>
  </style:style>
  <style:style style:name="Heading_20_1" style:display-name="Heading 1" style:family="paragraph"
   style:default-outline-level="1">
   <style:text-properties fo:font-size="18pt" fo:font-weight="bold"/>
  </style:style>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="pm1">
   <style:page-layout-properties fo:page-width="8.5in" fo:page-height="11in"
    fo:margin-top="0.5in" fo:margin-bottom="0.5in" fo:margin-left="1in" fo:margin-right="1.25in"/>
   <style:header-style><style:header-footer-properties fo:min-height="0in"
    fo:margin-bottom="0.2in"/></style:header-style>
   <style:footer-style><style:header-footer-properties fo:min-height="0in"
    fo:margin-top="0.2in"/></style:footer-style>
  </style:page-layout>
  <style:style style:name="Centred" style:family="paragraph" style:parent-style-name="Standard">
   <style:paragraph-properties fo:text-align="center" fo:margin-top="12pt" fo:margin-bottom="6pt"/>
  </style:style>
  <style:style style:name="Indented" style:family="paragraph" style:parent-style-name="Standard">
   <style:paragraph-properties fo:margin-left="1in" fo:margin-right="0.5in" fo:text-indent="-0.25in"
    fo:text-align="justify" fo:line-height="150%"/>
  </style:style>
  <style:style style:name="NewPage" style:family="paragraph" style:parent-style-name="Standard">
   <style:paragraph-properties fo:break-before="page"/>
  </style:style>
  <style:style style:name="Report" style:family="table">
   <style:table-properties style:width="6in" table:align="left"/>
  </style:style>
  <style:style style:name="Report.A" style:family="table-column">
   <style:table-column-properties style:column-width="3in"/>
  </style:style>
  <style:style style:name="Report.B" style:family="table-column">
   <style:table-column-properties style:column-width="1.5in"/>
  </style:style>
  <style:style style:name="Report.Cell" style:family="table-cell">
   <style:table-cell-properties fo:padding="0.04in" fo:border="0.5pt solid #000000"/>
  </style:style>
  <style:style style:name="Report.Shaded" style:family="table-cell">
   <style:table-cell-properties fo:padding="0.04in" fo:border="0.5pt solid #000000"
    fo:background-color="#ffff00"/>
  </style:style>
  <style:style style:name="fr1" style:family="graphic"/>
  <text:list-style style:name="Bullets">
   <text:list-level-style-bullet text:level="1" text:bullet-char="•"/>
   <text:list-level-style-bullet text:level="2" text:bullet-char="◦"/>
  </text:list-style>
  <text:list-style style:name="Letters">
   <text:list-level-style-number text:level="1" style:num-format="a" style:num-suffix=")"/>
  </text:list-style>
  <text:list-style style:name="Romans">
   <text:list-level-style-number text:level="1" style:num-format="I" style:num-suffix="."/>
  </text:list-style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1">
   <style:header><text:p text:style-name="Standard">Structure header page <text:page-number
    text:select-page="current">1</text:page-number> of <text:page-count>3</text:page-count></text:p></style:header>
   <style:footer><text:p text:style-name="Standard">Structure footer</text:p></style:footer>
  </style:master-page>
 </office:master-styles>
 <office:body><office:text>
  <text:h text:style-name="Heading_20_1" text:outline-level="1">Structure Report</text:h>
  <text:p text:style-name="Centred">Centred opening paragraph</text:p>
  <text:p text:style-name="Indented">Indented justified paragraph that runs long enough to wrap
   onto a second line, so that its first-line hanging indent and its line spacing show in a
   rendering of the page.</text:p>
  <text:list text:style-name="Bullets">
   <text:list-item><text:p text:style-name="Standard">Alpha item</text:p>
    <text:list><text:list-item><text:p text:style-name="Standard">Nested beta</text:p></text:list-item></text:list>
   </text:list-item>
   <text:list-item><text:p text:style-name="Standard">Gamma item</text:p></text:list-item>
  </text:list>
  <text:list text:style-name="Letters">
   <text:list-item><text:p text:style-name="Standard">First letter</text:p></text:list-item>
   <text:list-item><text:p text:style-name="Standard">Second letter</text:p></text:list-item>
  </text:list>
  <text:list text:style-name="Romans">
   <text:list-item><text:p text:style-name="Standard">Roman one</text:p></text:list-item>
   <text:list-item><text:p text:style-name="Standard">Roman two</text:p></text:list-item>
  </text:list>
  <table:table table:name="Report" table:style-name="Report">
   <table:table-column table:style-name="Report.A"/>
   <table:table-column table:style-name="Report.B" table:number-columns-repeated="2"/>
   <table:table-row>
    <table:table-cell table:style-name="Report.Cell"><text:p>Name</text:p></table:table-cell>
    <table:table-cell table:style-name="Report.Cell"><text:p>Qty</text:p></table:table-cell>
    <table:table-cell table:style-name="Report.Cell"><text:p>Price</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell table:style-name="Report.Shaded"><text:p>Apples</text:p></table:table-cell>
    <table:table-cell table:style-name="Report.Cell"><text:p>12</text:p></table:table-cell>
    <table:table-cell table:style-name="Report.Cell" table:number-rows-spanned="2"><text:p>Tall</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell table:style-name="Report.Cell" table:number-columns-spanned="2"><text:p>Wide across two</text:p></table:table-cell>
    <table:covered-table-cell/>
    <table:covered-table-cell/>
   </table:table-row>
  </table:table>
  <text:p text:style-name="Standard">Picture: <draw:frame draw:style-name="fr1" draw:name="Red box"
   text:anchor-type="as-char" svg:width="2in" svg:height="1in"><draw:image><office:binary-data>{PICTURE}</office:binary-data></draw:image><svg:title>A red box</svg:title></draw:frame> after it.</text:p>
  <text:p text:style-name="Standard">Noted sentence<text:note text:id="ftn1" text:note-class="footnote"><text:note-citation>1</text:note-citation><text:note-body><text:p text:style-name="Standard">The footnote body.</text:p></text:note-body></text:note> ends here.</text:p>
  <text:p text:style-name="Standard">Ended sentence<text:note text:id="edn1" text:note-class="endnote"><text:note-citation>i</text:note-citation><text:note-body><text:p text:style-name="Standard">The endnote body.</text:p></text:note-body></text:note> closes.</text:p>
  <text:p text:style-name="NewPage">Second page starts here</text:p>
  <text:p text:style-name="NewPage">Third page starts here</text:p>
 </office:text></office:body>
</office:document>
"""


def main():
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "lo_structure.fodt")
        with open(source, "w", encoding="utf-8") as out:
            out.write(FODT)
        profile = "-env:UserInstallation=file://" + os.path.join(work, "profile")
        for target in ("odt", "doc:MS Word 97"):
            subprocess.run(["soffice", profile, "--headless", "--convert-to", target,
                            "--outdir", HERE, source], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
