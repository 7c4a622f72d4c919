#!/usr/bin/python3
"""Makes the list documents the list tests read, with the programs users make them with:
LibreOffice (from a flat OpenDocument text written here, saved as .odt, .docx and .rtf) and
python-docx (nested list paragraph styles). Beside each document it writes how LibreOffice
prints it (pdftotext -layout of LibreOffice's PDF), the numbers the tests compare with.
Run from anywhere: ./make-list-fixtures.py; it writes beside itself.
Needs soffice (libreoffice-writer), poppler-utils and python3-docx (Debian packages)."""

import os
import shutil
import subprocess
import tempfile

import docx

HERE = os.path.dirname(os.path.abspath(__file__))

NS = """xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:loext="urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0\""""


def level(kind, number, indent_cm, **attributes):
    """A list level whose text starts `indent_cm` in, its marker 0.635 cm before it."""
    extra = " ".join(f'{name.replace("_", ":", 1).replace("_", "-")}="{value}"'
                     for name, value in attributes.items())
    return f"""<text:list-level-style-{kind} text:level="{number}" {extra}>
    <style:list-level-properties text:list-level-position-and-space-mode="label-alignment">
     <style:list-level-label-alignment text:label-followed-by="listtab"
      text:list-tab-stop-position="{indent_cm}cm" fo:text-indent="-0.635cm"
      fo:margin-left="{indent_cm}cm"/>
    </style:list-level-properties>
   </text:list-level-style-{kind}>"""


NUMBERED = "".join([
    level("number", 1, 1.27, style_num_format="1", style_num_suffix="."),
    level("number", 2, 2.54, style_num_format="1", style_num_suffix=".",
          text_display_levels="2"),
    level("number", 3, 3.81, style_num_format="1", style_num_suffix=".",
          text_display_levels="3"),
])
LETTERED = "".join([
    level("number", 1, 1.27, style_num_format="a", style_num_suffix=")"),
    level("number", 2, 2.54, style_num_format="i", style_num_suffix="."),
])
BULLETS = "".join([
    level("bullet", 1, 1.27, text_bullet_char="•"),
    level("bullet", 2, 2.54, text_bullet_char="◦"),
    level("bullet", 3, 3.81, text_bullet_char="▪"),
])

FODT = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document {NS} office:version="1.3"
 office:mimetype="application/vnd.oasis.opendocument.text">
 <office:styles>
  <style:style style:name="Standard" style:family="paragraph">
   <style:text-properties fo:font-size="11pt" style:font-name="DejaVu Sans"/>
  </style:style>
 </office:styles>
 <office:automatic-styles>
  <text:list-style style:name="Numbered">{NUMBERED}</text:list-style>
  <text:list-style style:name="Lettered">{LETTERED}</text:list-style>
  <text:list-style style:name="Bullets">{BULLETS}</text:list-style>
 </office:automatic-styles>
 <office:body><office:text>
  <text:p>Numbers of every level.</text:p>
  <text:list xml:id="steps" text:style-name="Numbered">
   <text:list-item><text:p>Prepare the ground</text:p>
    <text:list><text:list-item><text:p>Clear the stones</text:p>
      <text:list><text:list-item><text:p>Large stones first</text:p></text:list-item>
       <text:list-item><text:p>Small stones after</text:p></text:list-item></text:list>
     </text:list-item>
     <text:list-item><text:p>Dig the beds</text:p></text:list-item></text:list>
   </text:list-item>
   <text:list-item><text:p>Sow the seeds</text:p></text:list-item>
  </text:list>
  <text:p>An interruption between the steps.</text:p>
  <text:list text:continue-list="steps" text:style-name="Numbered">
   <text:list-item><text:p>Water every morning</text:p></text:list-item>
  </text:list>
  <text:p>A list that starts at six.</text:p>
  <text:list text:style-name="Lettered">
   <text:list-item text:start-value="6"><text:p>Sixth point</text:p>
    <text:list><text:list-item><text:p>Under the sixth</text:p></text:list-item>
     <text:list-item><text:p>Again under it</text:p></text:list-item></text:list>
   </text:list-item>
   <text:list-item><text:p>Seventh point</text:p></text:list-item>
  </text:list>
  <text:p>Bullets of three levels.</text:p>
  <text:list text:style-name="Bullets">
   <text:list-item><text:p>Round bullet</text:p>
    <text:p>Continuation without a bullet</text:p>
    <text:list><text:list-item><text:p>Hollow bullet</text:p>
      <text:list><text:list-item><text:p>Square bullet</text:p></text:list-item></text:list>
     </text:list-item></text:list>
   </text:list-item>
  </text:list>
  <text:p>The end.</text:p>
 </office:text></office:body>
</office:document>
"""


def soffice(source, target_format, outdir, profile):
    subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                    "--convert-to", target_format, "--outdir", outdir, source],
                   check=True, capture_output=True)


def printed(document, folder, profile, expected):
    """LibreOffice's print of `document`, as pdftotext -layout gives it, into `expected`."""
    soffice(document, "pdf", folder, profile)
    pdf = os.path.join(folder, os.path.splitext(os.path.basename(document))[0] + ".pdf")
    subprocess.run(["pdftotext", "-layout", pdf, os.path.join(HERE, expected)], check=True)


def libreoffice_lists(folder, profile):
    source = os.path.join(folder, "lo_lists.fodt")
    with open(source, "w", encoding="utf-8") as out:
        out.write(FODT)
    for extension in ("odt", "docx", "rtf"):
        soffice(source, extension, HERE, profile)
    printed(os.path.join(HERE, "lo_lists.odt"), folder, profile, "lo_lists.txt")
    # LibreOffice writes the start value of six into .odt and .docx but not into .rtf, whose
    # print differs in that.
    printed(os.path.join(HERE, "lo_lists.rtf"), folder, profile, "lo_lists.rtf.txt")


def python_docx_nested_styles(folder, profile):
    document = docx.Document()
    document.add_paragraph("Nested list styles.")
    for text, style in (("Outer bullet", "List Bullet"), ("Inner bullet", "List Bullet 2"),
                        ("Innermost bullet", "List Bullet 3"), ("Outer number", "List Number"),
                        ("Inner number", "List Number 2"), ("Second inner", "List Number 2"),
                        ("Next outer number", "List Number")):
        document.add_paragraph(text, style=style)
    document.add_paragraph("The end.")
    path = os.path.join(HERE, "pydocx_nested_styles.docx")
    document.save(path)
    printed(path, folder, profile, "pydocx_nested_styles.txt")


def main():
    folder = tempfile.mkdtemp()
    profile = os.path.join(folder, "profile")
    try:
        libreoffice_lists(folder, profile)
        python_docx_nested_styles(folder, profile)
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
