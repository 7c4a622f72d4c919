#!/usr/bin/env python3
"""Makes lo_indents.odt, .docx, .rtf, .doc and .html: LibreOffice's own files of one small
OpenDocument written here by hand, whose paragraphs state a 1-inch left indent, a 0.5-inch
first-line indent, a hanging indent, a 1-inch right indent and 24 points of space before,
each beside a paragraph without it, in a header too. Run from anywhere:
python3 make-indent-fixtures.py (needs soffice)."""

import os
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

FODT = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:dc="http://purl.org/dc/elements/1.1/"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:meta><dc:title>Indents</dc:title></office:meta>
 <office:font-face-decls>
  <style:font-face style:name="DejaVu Serif" svg:font-family="'DejaVu Serif'" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"/>
 </office:font-face-decls>
 <office:styles>
  <style:default-style style:family="paragraph">
   <style:paragraph-properties fo:margin-top="0pt" fo:margin-bottom="0pt"/>
   <style:text-properties style:font-name="DejaVu Serif" fo:font-size="12pt"/>
  </style:default-style>
  <style:style style:name="Standard" style:family="paragraph">
   <style:paragraph-properties fo:margin-top="0pt" fo:margin-bottom="0pt"/>
   <style:text-properties style:font-name="DejaVu Serif" fo:font-size="12pt"/>
  </style:style>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="8.5in" fo:page-height="11in" fo:margin-top="1in" fo:margin-bottom="1in" fo:margin-left="1in" fo:margin-right="1in"/><style:header-style><style:header-footer-properties fo:min-height="0in" fo:margin-bottom="0.2in"/></style:header-style></style:page-layout>
  <style:style style:name="Left" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:margin-left="1in"/></style:style>
  <style:style style:name="First" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:text-indent="0.5in"/></style:style>
  <style:style style:name="Hanging" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:margin-left="1in" fo:text-indent="-0.5in"/></style:style>
  <style:style style:name="Flush" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:text-align="end"/></style:style>
  <style:style style:name="Right" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:text-align="end" fo:margin-right="1in"/></style:style>
  <style:style style:name="Spaced" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:margin-top="24pt"/></style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1">
   <style:header>
    <text:p text:style-name="Standard">Header</text:p>
    <text:p text:style-name="Left">Headed</text:p>
   </style:header>
  </style:master-page>
 </office:master-styles>
 <office:body><office:text>
  <text:p text:style-name="Standard">Reference</text:p>
  <text:p text:style-name="Standard">Unspaced</text:p>
  <text:p text:style-name="Left">Lefted</text:p>
  <text:p text:style-name="First">Firsted</text:p>
  <text:p text:style-name="Hanging">Hanging</text:p>
  <text:p text:style-name="Flush">Flushed</text:p>
  <text:p text:style-name="Right">Righted</text:p>
  <text:p text:style-name="Spaced">Spaced</text:p>
 </office:text></office:body>
</office:document>
"""

FORMATS = {"odt": "odt", "docx": "docx:MS Word 2007 XML", "rtf": "rtf",
           "doc": "doc:MS Word 97", "html": "html:HTML (StarWriter)"}

with tempfile.TemporaryDirectory() as work:
    source = os.path.join(work, "lo_indents.fodt")
    with open(source, "w", encoding="utf-8") as out:
        out.write(FODT)
    for extension, target in FORMATS.items():
        subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{work}/profile",
                        "--convert-to", target, "--outdir", work, source], check=True,
                       stdout=subprocess.DEVNULL)
        made = f"lo_indents.{extension}"
        shutil.copy(os.path.join(work, made), os.path.join(HERE, made))
