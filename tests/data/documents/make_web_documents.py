#!/usr/bin/env python3
"""Makes the web fixtures: web_report.md (a small report in GitHub-flavoured Markdown with
headings, inline styles, a table with aligned columns and an empty cell, a picture, nested
lists and a rule), web_chart.png (its picture), pandoc_web_report.html (pandoc's standalone
page of it: CSS in px and em, the picture as a data URL, a <title>) and lo_web_report.html
with lo_web_report_chart.png (LibreOffice's HTML export of the same report: sizes in pt and
<font size>, the picture as a file beside the page).

    python3 tests/data/documents/make_web_documents.py
Needs pandoc and soffice (LibreOffice) on the PATH; writes beside this script.
"""
import glob
import os
import shutil
import struct
import subprocess
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

MARKDOWN = """# Quarterly Report

An introduction with **bold**, *italic*, ~~struck~~ and `code` words, and a
[link](https://example.org/).

## Figures

| Region | Units | Revenue |
|:-------|:-----:|--------:|
| North  | 120   | 1,200.00 |
| South  | 80    | 950.50 |
| East   |       | 0.00 |

![Sales chart](web_chart.png)

## Steps

1. Gather the staff figures
   - office costs
   - travel
     1. flights
     2. hotels
2. Write the summary

---

The end of the report.
"""


def png(width, height):
    """A PNG of two colour bands, a stand-in for a chart."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    rows = b""
    for y in range(height):
        colour = (40, 90, 200) if y < height // 2 else (230, 150, 20)
        rows += b"\x00" + bytes(colour) * width
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def main():
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "web_report.md"), "w", encoding="utf-8") as out:
            out.write(MARKDOWN)
        with open(os.path.join(work, "web_chart.png"), "wb") as out:
            out.write(png(160, 60))
        subprocess.run(["pandoc", "-s", "--self-contained", "--metadata",
                        "pagetitle=Quarterly Report", "-f", "gfm", "web_report.md", "-o",
                        "pandoc_web_report.html"], cwd=work, check=True)
        subprocess.run(["pandoc", "-f", "gfm", "web_report.md", "-o", "lo_web_report.odt"],
                       cwd=work, check=True)
        subprocess.run(["soffice", "--headless", "--convert-to", "html", "lo_web_report.odt"],
                       cwd=work, check=True, stdout=subprocess.DEVNULL)
        # LibreOffice names the picture it writes after the page and a number of its own.
        pictures = [name for name in glob.glob(os.path.join(work, "lo_web_report*"))
                    if name.endswith((".png", ".jpg", ".gif"))]
        page_path = os.path.join(work, "lo_web_report.html")
        with open(page_path, encoding="utf-8", errors="replace") as page:
            page = page.read()
        for index, picture in enumerate(sorted(pictures)):
            name = "lo_web_report_chart%s" % ("" if index == 0 else index) + \
                os.path.splitext(picture)[1]
            page = page.replace(os.path.basename(picture), name)
            shutil.copy(picture, os.path.join(HERE, name))
        with open(os.path.join(HERE, "lo_web_report.html"), "w", encoding="utf-8") as out:
            out.write(page)
        for name in ("web_report.md", "web_chart.png", "pandoc_web_report.html"):
            shutil.copy(os.path.join(work, name), os.path.join(HERE, name))


if __name__ == "__main__":
    main()
