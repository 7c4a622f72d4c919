#!/usr/bin/python3
"""Makes the section documents the section tests read: LibreOffice saves a flat OpenDocument
text written here as .odt, .docx and .rtf. Beside them it writes where LibreOffice prints the
words the tests look for (from pdftotext -bbox of LibreOffice's PDF of each copy) and the
size of every page (pdfinfo), which the tests compare with.
Run from anywhere: ./make-section-fixtures.py; it writes beside itself.
Needs soffice (libreoffice-writer) and poppler-utils (Debian packages)."""

import os
import re
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

NS = """xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""""

WORDS = ("lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor "
         "incididunt ut labore et dolore magna aliqua").split()


def words(count, offset=0):
    return " ".join(WORDS[(offset + k) % len(WORDS)] for k in range(count))


def page_layout(name, width, height, margin, orientation="portrait"):
    return f"""<style:page-layout style:name="{name}">
   <style:page-layout-properties fo:page-width="{width}" fo:page-height="{height}"
    style:print-orientation="{orientation}" fo:margin-top="{margin}" fo:margin-bottom="{margin}"
    fo:margin-left="{margin}" fo:margin-right="{margin}"/>
  </style:page-layout>"""


STYLES = """<office:styles>
  <style:style style:name="Standard" style:family="paragraph">
   <style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0.2cm"/>
   <style:text-properties fo:font-size="11pt" style:font-name="DejaVu Sans"/>
  </style:style>
 </office:styles>"""

# A page of text, a section of two balanced columns, one line across, a section of three
# columns each started by a column break, one line across.
COLUMNS = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document {NS} office:version="1.3"
 office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls/>
 {STYLES}
 <office:automatic-styles>
  <style:style style:name="Two" style:family="section">
   <style:section-properties><style:columns fo:column-count="2" fo:column-gap="1cm"/>
   </style:section-properties>
  </style:style>
  <style:style style:name="Three" style:family="section">
   <style:section-properties><style:columns fo:column-count="3" fo:column-gap="0.5cm"/>
   </style:section-properties>
  </style:style>
  <style:style style:name="NextColumn" style:family="paragraph" style:parent-style-name="Standard">
   <style:paragraph-properties fo:break-before="column"/>
  </style:style>
  {page_layout("A4", "21cm", "29.7cm", "2cm")}
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="A4"/>
 </office:master-styles>
 <office:body><office:text>
  <text:p>Opening paragraph across the whole page, {words(30)}.</text:p>
  <text:section text:name="TwoColumns" text:style-name="Two">
{"".join(f"   <text:p>TwoCol{letter} paragraph {words(40, index)}.</text:p>" + chr(10)
         for index, letter in enumerate("ABCDEF"))}  </text:section>
  <text:p>Between the sections across the page, {words(20)}.</text:p>
  <text:section text:name="ThreeColumns" text:style-name="Three">
   <text:p>ThreeColOne paragraph {words(25)}.</text:p>
   <text:p text:style-name="NextColumn">ThreeColTwo paragraph {words(15, 3)}.</text:p>
   <text:p text:style-name="NextColumn">ThreeColThree paragraph {words(10, 2)}.</text:p>
  </text:section>
  <text:p>Closing paragraph across the page.</text:p>
 </office:text></office:body>
</office:document>
"""


def master_page(name, layout, header):
    return f"""<style:master-page style:name="{name}" style:page-layout-name="{layout}">
   <style:header><text:p>{header}</text:p></style:header>
  </style:master-page>"""


# Three runs of pages, each started by a paragraph style that names its master page: A4
# portrait, A4 landscape over two pages, US Letter with wide margins.
SECTION_PAGES = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document {NS} office:version="1.3"
 office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls/>
 {STYLES}
 <office:automatic-styles>
  <style:style style:name="StartsWide" style:family="paragraph" style:parent-style-name="Standard"
   style:master-page-name="Wide"/>
  <style:style style:name="StartsLetter" style:family="paragraph"
   style:parent-style-name="Standard" style:master-page-name="Letter"/>
  <style:style style:name="NextPage" style:family="paragraph" style:parent-style-name="Standard">
   <style:paragraph-properties fo:break-before="page"/>
  </style:style>
  {page_layout("A4", "21cm", "29.7cm", "2cm")}
  {page_layout("A4Wide", "29.7cm", "21cm", "2cm", "landscape")}
  {page_layout("LetterWide", "8.5in", "11in", "1.5in")}
 </office:automatic-styles>
 <office:master-styles>
  {master_page("Standard", "A4", "Portrait header")}
  {master_page("Wide", "A4Wide", "Landscape header")}
  {master_page("Letter", "LetterWide", "Letter header")}
 </office:master-styles>
 <office:body><office:text>
  <text:p>PageOne on portrait paper, {words(20)}.</text:p>
  <text:p text:style-name="StartsWide">PageTwo on landscape paper, {words(20)}.</text:p>
  <text:p text:style-name="NextPage">PageThree still landscape, {words(20)}.</text:p>
  <text:p text:style-name="StartsLetter">PageFour on letter paper, {words(20)}.</text:p>
 </office:text></office:body>
</office:document>
"""

COLUMN_WORDS = ["Opening", "TwoColA", "TwoColF", "Between", "ThreeColOne", "ThreeColTwo",
                "ThreeColThree", "Closing"]


def soffice(source, target_format, outdir, profile):
    subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                    "--convert-to", target_format, "--outdir", outdir, source],
                   check=True, capture_output=True)


def printed_pdf(document, folder, profile):
    soffice(document, "pdf", folder, profile)
    return os.path.join(folder, os.path.splitext(os.path.basename(document))[0] + ".pdf")


def word_places(pdf, wanted):
    """Page, left and top (points) of the first occurrence of each word in `wanted`."""
    boxes = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True,
                           text=True).stdout
    places = {}
    for page, content in enumerate(re.split(r"<page ", boxes)[1:], start=1):
        for found in re.finditer(r'xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]+)<', content):
            word = found.group(3)
            if word in wanted and word not in places:
                places[word] = (page, float(found.group(1)), float(found.group(2)))
    return places


def libreoffice_columns(folder, profile):
    source = os.path.join(folder, "lo_columns.fodt")
    with open(source, "w", encoding="utf-8") as out:
        out.write(COLUMNS)
    with open(os.path.join(HERE, "lo_columns.txt"), "w") as out:
        for extension in ("odt", "docx", "rtf"):
            soffice(source, extension, HERE, profile)
            places = word_places(printed_pdf(os.path.join(HERE, "lo_columns." + extension),
                                             folder, profile), COLUMN_WORDS)
            for word in COLUMN_WORDS:
                page, left, top = places[word]
                out.write(f"{extension} {word} {page} {left:.2f} {top:.2f}\n")


def page_sizes(pdf):
    """Each page's size as pdfinfo gives it ("595.276 x 841.89 pts (A4)")."""
    info = subprocess.run(["pdfinfo", "-f", "1", "-l", "100", pdf], check=True,
                          capture_output=True, text=True).stdout
    return re.findall(r"Page +\d+ size: +([0-9.]+ x [0-9.]+)", info)


def libreoffice_section_pages(folder, profile):
    source = os.path.join(folder, "lo_section_pages.fodt")
    with open(source, "w", encoding="utf-8") as out:
        out.write(SECTION_PAGES)
    with open(os.path.join(HERE, "lo_section_pages.txt"), "w") as out:
        for extension in ("odt", "rtf"):
            soffice(source, extension, HERE, profile)
            pdf = printed_pdf(os.path.join(HERE, "lo_section_pages." + extension), folder,
                              profile)
            for page, size in enumerate(page_sizes(pdf), start=1):
                out.write(f"{extension} {page} {size.replace(' ', '')}\n")


def main():
    folder = tempfile.mkdtemp()
    profile = os.path.join(folder, "profile")
    try:
        libreoffice_columns(folder, profile)
        libreoffice_section_pages(folder, profile)
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
