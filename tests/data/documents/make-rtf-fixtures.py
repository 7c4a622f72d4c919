#!/usr/bin/env python3
"""Makes lo_structure.rtf: LibreOffice's RTF of a small OpenDocument written here by hand, with
a page of its own size, a header and footer with page fields, spacing, indents, alignment,
a table with merged and shaded cells, a picture, lists, a footnote, a page break and a
right-to-left paragraph. Run from anywhere: python3 make-rtf-fixtures.py (needs soffice)."""

import base64
import os
import shutil
import struct
import subprocess
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(width, height):
    """A PNG: left half red, right half blue."""
    rows = b""
    for _ in range(height):
        rows += b"\x00" + (b"\xff\x00\x00" * (width // 2)) + (b"\x00\x00\xff" * (width - width // 2))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


PICTURE = base64.b64encode(png(40, 20)).decode()

FODT = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:dc="http://purl.org/dc/elements/1.1/"
 xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:meta><dc:title>Structure sample</dc:title></office:meta>
 <office:styles>
  <style:style style:name="Standard" style:family="paragraph"><style:text-properties fo:font-size="11pt"/></style:style>
  <style:style style:name="Heading_20_1" style:display-name="Heading 1" style:family="paragraph" style:default-outline-level="1">
   <style:text-properties fo:font-size="16pt" fo:font-weight="bold"/></style:style>
  <text:list-style style:name="Bullets">
   <text:list-level-style-bullet text:level="1" text:bullet-char="•"><style:list-level-properties text:list-level-position-and-space-mode="label-alignment"><style:list-level-label-alignment text:label-followed-by="listtab" text:list-tab-stop-position="0.635cm" fo:text-indent="-0.635cm" fo:margin-left="0.635cm"/></style:list-level-properties></text:list-level-style-bullet>
   <text:list-level-style-bullet text:level="2" text:bullet-char="◦"><style:list-level-properties text:list-level-position-and-space-mode="label-alignment"><style:list-level-label-alignment text:label-followed-by="listtab" text:list-tab-stop-position="1.27cm" fo:text-indent="-0.635cm" fo:margin-left="1.27cm"/></style:list-level-properties></text:list-level-style-bullet>
  </text:list-style>
  <text:list-style style:name="Numbers">
   <text:list-level-style-number text:level="1" style:num-format="1" style:num-suffix="."><style:list-level-properties text:list-level-position-and-space-mode="label-alignment"><style:list-level-label-alignment text:label-followed-by="listtab" text:list-tab-stop-position="0.635cm" fo:text-indent="-0.635cm" fo:margin-left="0.635cm"/></style:list-level-properties></text:list-level-style-number>
   <text:list-level-style-number text:level="2" style:num-format="a" style:num-suffix=")"><style:list-level-properties text:list-level-position-and-space-mode="label-alignment"><style:list-level-label-alignment text:label-followed-by="listtab" text:list-tab-stop-position="1.27cm" fo:text-indent="-0.635cm" fo:margin-left="1.27cm"/></style:list-level-properties></text:list-level-style-number>
  </text:list-style>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="15cm" fo:page-height="20cm" fo:margin-top="1.5cm" fo:margin-bottom="1.5cm" fo:margin-left="2cm" fo:margin-right="2.5cm"/></style:page-layout>
  <style:style style:name="Spaced" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:margin-top="0.5cm" fo:margin-bottom="0.25cm" fo:margin-left="1cm" fo:margin-right="1.5cm" fo:text-indent="0.5cm" fo:line-height="150%"/></style:style>
  <style:style style:name="Centre" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:text-align="center"/></style:style>
  <style:style style:name="Right" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:text-align="end"/></style:style>
  <style:style style:name="Justified" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:text-align="justify"/></style:style>
  <style:style style:name="Break" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:break-before="page"/></style:style>
  <style:style style:name="Hebrew" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties style:writing-mode="rl-tb" fo:text-align="start"/></style:style>
  <style:style style:name="Tabbed" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties><style:tab-stops><style:tab-stop style:position="3cm"/><style:tab-stop style:position="8cm" style:type="right"/></style:tab-stops></style:paragraph-properties></style:style>
  <style:style style:name="Grid" style:family="table"><style:table-properties style:width="10cm" table:align="left"/></style:style>
  <style:style style:name="Grid.A" style:family="table-column"><style:table-column-properties style:column-width="3cm"/></style:style>
  <style:style style:name="Grid.B" style:family="table-column"><style:table-column-properties style:column-width="4cm"/></style:style>
  <style:style style:name="Grid.C" style:family="table-column"><style:table-column-properties style:column-width="3cm"/></style:style>
  <style:style style:name="Cell" style:family="table-cell"><style:table-cell-properties fo:padding="0.1cm" fo:border="0.5pt solid #000000"/></style:style>
  <style:style style:name="Shaded" style:family="table-cell"><style:table-cell-properties fo:background-color="#ffcc00" fo:padding="0.1cm" fo:border="0.5pt solid #000000"/></style:style>
  <style:style style:name="fr1" style:family="graphic"><style:graphic-properties style:wrap="none"/></style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1">
   <style:header><text:p text:style-name="Standard">Sample header</text:p></style:header>
   <style:footer><text:p text:style-name="Centre">Page <text:page-number text:select-page="current">1</text:page-number> of <text:page-count>2</text:page-count></text:p></style:footer>
  </style:master-page>
 </office:master-styles>
 <office:body><office:text>
  <text:h text:style-name="Heading_20_1" text:outline-level="1">Quarterly report</text:h>
  <text:p text:style-name="Spaced">Spaced indented paragraph with a note<text:note text:id="n1" text:note-class="footnote"><text:note-citation>1</text:note-citation><text:note-body><text:p text:style-name="Standard">The first note text.</text:p></text:note-body></text:note> in it.</text:p>
  <text:p text:style-name="Centre">Centred line</text:p>
  <text:p text:style-name="Right">Right line</text:p>
  <text:p text:style-name="Justified">Justified line</text:p>
  <text:p text:style-name="Tabbed">Left<text:tab/>Middle<text:tab/>Right</text:p>
  <table:table table:name="Grid" table:style-name="Grid">
   <table:table-column table:style-name="Grid.A"/><table:table-column table:style-name="Grid.B"/><table:table-column table:style-name="Grid.C"/>
   <table:table-row>
    <table:table-cell table:style-name="Shaded" table:number-columns-spanned="2"><text:p>Wide head</text:p></table:table-cell><table:covered-table-cell/>
    <table:table-cell table:style-name="Cell"><text:p>Third</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell table:style-name="Cell" table:number-rows-spanned="2"><text:p>Tall cell</text:p></table:table-cell>
    <table:table-cell table:style-name="Cell"><text:p>Alpha</text:p></table:table-cell>
    <table:table-cell table:style-name="Cell"><text:p>Beta</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:covered-table-cell/>
    <table:table-cell table:style-name="Cell"><text:p>Gamma</text:p></table:table-cell>
    <table:table-cell table:style-name="Cell"><text:p>Delta</text:p></table:table-cell>
   </table:table-row>
  </table:table>
  <text:p text:style-name="Standard">Picture: <draw:frame draw:style-name="fr1" draw:name="P1" text:anchor-type="as-char" svg:width="4cm" svg:height="2cm"><draw:image><office:binary-data>{PICTURE}</office:binary-data></draw:image></draw:frame></text:p>
  <text:list text:style-name="Bullets">
   <text:list-item><text:p>First bullet</text:p>
    <text:list><text:list-item><text:p>Inner bullet</text:p></text:list-item></text:list></text:list-item>
   <text:list-item><text:p>Second bullet</text:p></text:list-item>
  </text:list>
  <text:list text:style-name="Numbers">
   <text:list-item><text:p>First number</text:p>
    <text:list><text:list-item><text:p>Inner letter</text:p></text:list-item><text:list-item><text:p>Second letter</text:p></text:list-item></text:list></text:list-item>
   <text:list-item><text:p>Second number</text:p></text:list-item>
  </text:list>
  <text:p text:style-name="Break">Second page text</text:p>
  <text:p text:style-name="Hebrew">שלום עולם</text:p>
 </office:text></office:body>
</office:document>
"""

with tempfile.TemporaryDirectory() as work:
    source = os.path.join(work, "lo_structure.fodt")
    with open(source, "w", encoding="utf-8") as out:
        out.write(FODT)
    subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{work}/profile",
                    "--convert-to", "rtf", "--outdir", work, source], check=True,
                   stdout=subprocess.DEVNULL)
    shutil.copy(os.path.join(work, "lo_structure.rtf"), os.path.join(HERE, "lo_structure.rtf"))
