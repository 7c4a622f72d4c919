#!/usr/bin/python3
"""Makes the table documents the table tests read with python-docx, and beside each the
places LibreOffice prints its words at (from pdftotext -bbox of LibreOffice's PDF), which the
tests compare with. Run from anywhere: ./make-table-fixtures.py; it writes beside itself.
Needs soffice (libreoffice-writer), poppler-utils and python3-docx (Debian packages)."""

import os
import re
import shutil
import subprocess
import tempfile

import docx
from docx.enum.table import WD_ROW_HEIGHT_RULE
from docx.shared import Pt

HERE = os.path.dirname(os.path.abspath(__file__))
# The first word of each row, its height and rule, then the paragraph after the table.
ROWS = [("RowAuto", None, None), ("RowAtLeast", 40, WD_ROW_HEIGHT_RULE.AT_LEAST),
        ("RowExact", 30, WD_ROW_HEIGHT_RULE.EXACTLY), ("RowSmall", 6, WD_ROW_HEIGHT_RULE.AT_LEAST),
        ("RowLast", None, None)]


def row_heights(folder, profile):
    document = docx.Document()
    document.add_paragraph("Rows at their stated heights.")
    table = document.add_table(rows=len(ROWS), cols=3)
    table.style = "Table Grid"
    for row, (word, height, rule) in zip(table.rows, ROWS):
        for index, cell in enumerate(row.cells):
            cell.text = word if index == 0 else f"cell {index}"
        if height:
            row.height = Pt(height)
            row.height_rule = rule
    document.add_paragraph("AfterTable follows.")
    path = os.path.join(HERE, "pydocx_row_heights.docx")
    document.save(path)
    subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                    "--convert-to", "pdf", "--outdir", folder, path], check=True,
                   capture_output=True)
    boxes = subprocess.run(["pdftotext", "-bbox", os.path.join(folder, "pydocx_row_heights.pdf"),
                            "-"], check=True, capture_output=True, text=True).stdout
    with open(os.path.join(HERE, "pydocx_row_heights.txt"), "w") as out:
        for word in [row[0] for row in ROWS] + ["AfterTable"]:
            found = re.search(r'yMin="([0-9.]+)"[^>]*>' + word + "<", boxes)
            out.write(f"{word} {float(found.group(1)):.2f}\n")


# The banded table's rows: their first words and the fills the style gives them.
BANDED_ROWS = [("HeadRow", "4F81BD"), ("BandOne", "D3DFEE"), ("BandTwo", None),
               ("BandThree", "D3DFEE"), ("BandFour", None)]


def banded_table(folder, profile):
    """A 5x3 table in the template's "Medium Shading 1 Accent 1" style, which python-docx
    marks with the look of a first row and first column and no column bands: the first row
    filled 4F81BD in bold white, odd rows below it D3DFEE (band1Horz), even ones unfilled,
    1 pt lines of 7BA0CD around and between the rows. Then LibreOffice's RTF and Word 97
    copies, which state each cell's fill and lines of its own."""
    document = docx.Document()
    document.add_paragraph("A banded table.")
    table = document.add_table(rows=len(BANDED_ROWS), cols=3)
    table.style = "Medium Shading 1 Accent 1"
    for row, (word, _) in zip(table.rows, BANDED_ROWS):
        for index, cell in enumerate(row.cells):
            cell.text = word if index == 0 else f"cell{index}"
    document.add_paragraph("After the banded table.")
    path = os.path.join(HERE, "pydocx_banded_table.docx")
    document.save(path)
    for kind in ("rtf", "doc"):
        subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                        "--convert-to", kind, "--outdir", folder, path], check=True,
                       capture_output=True)
        os.replace(os.path.join(folder, "pydocx_banded_table." + kind),
                   os.path.join(HERE, "lo_banded_table." + kind))
    # Where LibreOffice prints each row's first word and the paragraph after the table, for
    # each of the three copies.
    with open(os.path.join(HERE, "lo_banded_table.txt"), "w") as out:
        for copy in ("pydocx_banded_table.docx", "lo_banded_table.rtf", "lo_banded_table.doc"):
            subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                            "--convert-to", "pdf", "--outdir", folder, os.path.join(HERE, copy)],
                           check=True, capture_output=True)
            pdf = os.path.join(folder, os.path.splitext(copy)[0] + ".pdf")
            boxes = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True,
                                   capture_output=True, text=True).stdout
            for word in [row[0] for row in BANDED_ROWS] + ["After"]:
                found = re.search(r'yMin="([0-9.]+)"[^>]*>' + word + "<", boxes)
                out.write(f"{copy} {word} {float(found.group(1)):.2f}\n")


def main():
    folder = tempfile.mkdtemp()
    try:
        row_heights(folder, os.path.join(folder, "profile"))
        banded_table(folder, os.path.join(folder, "profile"))
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
