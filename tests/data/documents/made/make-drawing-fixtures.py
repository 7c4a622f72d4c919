#!/usr/bin/python3
"""Makes the documents the tests of drawn things read: paragraphs with borders and shading; a
header picture, legacy form fields and charts with and without a picture to fall back on;
Windows metafiles (EMF and WMF, written here record by record) in Word and RTF files.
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


def png(width, height, rgb):
    """A PNG of one colour."""
    import struct
    import zlib

    raw = (b"\x00" + bytes(rgb) * width) * height

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def form_field(paragraph, instruction, data):
    """Appends a legacy form field (w:fldChar with w:ffData) to a python-docx paragraph."""
    from docx.oxml import parse_xml
    from docx.oxml.ns import nsdecls

    w = nsdecls("w")
    for xml in (f'<w:r {w}><w:fldChar w:fldCharType="begin"><w:ffData>{data}</w:ffData>'
                '</w:fldChar></w:r>',
                f'<w:r {w}><w:instrText xml:space="preserve"> {instruction} </w:instrText></w:r>',
                f'<w:r {w}><w:fldChar w:fldCharType="end"/></w:r>'):
        paragraph._p.append(parse_xml(xml))


def python_docx_drawn():
    import io

    import docx
    from docx.oxml import parse_xml
    from docx.oxml.ns import nsdecls
    from docx.shared import Inches

    document = docx.Document()
    header = document.sections[0].header.paragraphs[0]
    header.add_run("Logo ")
    header.add_run().add_picture(io.BytesIO(png(60, 20, (200, 30, 30))), width=Inches(0.6))
    document.add_paragraph("Form fields follow.")
    agree = document.add_paragraph()
    form_field(agree, "FORMCHECKBOX", '<w:checkBox><w:sizeAuto/><w:checked/></w:checkBox>')
    agree.add_run(" Agree")
    decline = document.add_paragraph()
    form_field(decline, "FORMCHECKBOX", '<w:checkBox><w:sizeAuto/><w:default w:val="0"/>'
               '</w:checkBox>')
    decline.add_run(" Decline")
    choice = document.add_paragraph("Choice: ")
    form_field(choice, "FORMDROPDOWN", '<w:ddList><w:result w:val="1"/>'
               '<w:listEntry w:val="First entry"/><w:listEntry w:val="Second entry"/>'
               '</w:ddList>')
    # A chart of a newer kind with a picture to fall back on, as Word writes it.
    fallback = document.add_paragraph("Chart with a picture: ")
    run = fallback.add_run()
    run.add_picture(io.BytesIO(png(120, 80, (30, 30, 200))), width=Inches(1.2))
    drawing = run._r[-1]
    run._r.remove(drawing)
    mc = ('xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" '
          'xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" '
          'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
          'xmlns:cx="http://schemas.microsoft.com/office/drawing/2014/chartex" '
          'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" ')
    alternate = parse_xml(
        f'<mc:AlternateContent {mc} {nsdecls("w")}><mc:Choice Requires="cx1"><w:drawing>'
        '<wp:inline><wp:extent cx="1097280" cy="731520"/><wp:docPr id="90" name="Chart 1"/>'
        '<a:graphic><a:graphicData uri="http://schemas.microsoft.com/office/drawing/2014/chartex">'
        '<cx:chart r:id="rId900"/></a:graphicData></a:graphic></wp:inline></w:drawing>'
        '</mc:Choice><mc:Fallback/></mc:AlternateContent>')
    alternate[1].append(drawing)
    run._r.append(alternate)
    # A chart with nothing to fall back on: a box says it was there.
    plain = document.add_paragraph("Chart without a picture: ")
    plain._p.append(parse_xml(
        f'<w:r {mc} {nsdecls("w")} '
        'xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart"><w:drawing>'
        '<wp:inline><wp:extent cx="1828800" cy="914400"/>'
        '<wp:docPr id="91" name="Chart 2" descr="Sales by region"/><a:graphic>'
        '<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/chart">'
        '<c:chart r:id="rId901"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>'))
    document.add_paragraph("Closing words.")
    path = os.path.join(HERE, "pydocx_drawn.docx")
    document.save(path)


def records(*items):
    """Little-endian fields: (format, value) pairs packed one after the other."""
    import struct

    return b"".join(struct.pack("<" + kind, value) for kind, value in items)


def emf():
    """A 200x100 pixel EMF: a green rectangle with a red ellipse in it."""
    def brush(handle, colour):
        return records(("I", 39), ("I", 24), ("I", handle), ("I", 0), ("I", colour), ("I", 0))

    def select(handle):
        return records(("I", 37), ("I", 12), ("I", handle))

    def shape(kind, box):
        return records(("I", kind), ("I", 24), *[("i", v) for v in box])

    body = (brush(1, 0x0000A000) + select(1) + shape(43, (0, 0, 200, 100)) +
            brush(2, 0x000000D0) + select(2) + shape(42, (70, 20, 130, 80)))
    end = records(("I", 14), ("I", 20), ("I", 0), ("I", 16), ("I", 20))
    size = 108 + len(body) + len(end)
    header = records(("I", 1), ("I", 108), ("i", 0), ("i", 0), ("i", 199), ("i", 99),
                     ("i", 0), ("i", 0), ("i", 5291), ("i", 2645), ("I", 0x464D4520),
                     ("I", 0x10000), ("I", size), ("I", 8), ("H", 3), ("H", 0), ("I", 0),
                     ("I", 0), ("I", 0), ("i", 1024), ("i", 768), ("i", 271), ("i", 203),
                     ("I", 0), ("I", 0), ("I", 0), ("i", 270933), ("i", 203200))
    return header + body + end


def wmf():
    """The same picture as a placeable WMF."""
    def record(function, *words):
        return records(("I", 3 + len(words)), ("H", function), *[("h", w) for w in words])

    def brush(colour):
        return records(("I", 7), ("H", 0x02FC), ("H", 0), ("I", colour), ("H", 0))

    body = (record(0x020B, 0, 0) + record(0x020C, 100, 200) + brush(0x0000A000) +
            record(0x012D, 0) + record(0x041B, 100, 200, 0, 0) + brush(0x000000D0) +
            record(0x012D, 1) + record(0x0418, 80, 130, 20, 70) + record(0x0000))
    words = (18 + len(body)) // 2
    header = records(("H", 1), ("H", 9), ("H", 0x0300), ("I", words), ("H", 2), ("I", 7),
                     ("H", 0))
    placeable = records(("I", 0x9AC6CDD7), ("H", 0), ("h", 0), ("h", 0), ("h", 200),
                        ("h", 100), ("H", 96), ("I", 0))
    checksum = 0
    for at in range(0, 20, 2):
        checksum ^= int.from_bytes(placeable[at:at + 2], "little")
    return placeable + records(("H", checksum)) + header + body


def python_docx_metafiles():
    """A Word file showing the EMF and the WMF, 2 by 1 inches each: python-docx adds two PNG
    pictures, whose parts then become the metafiles."""
    import io
    import zipfile

    import docx
    from docx.shared import Inches

    document = docx.Document()
    document.add_paragraph("Enhanced metafile:")
    document.add_paragraph().add_run().add_picture(io.BytesIO(png(4, 2, (1, 2, 3))),
                                                   width=Inches(2), height=Inches(1))
    document.add_paragraph("Windows metafile:")
    document.add_paragraph().add_run().add_picture(io.BytesIO(png(4, 2, (4, 5, 6))),
                                                   width=Inches(2), height=Inches(1))
    document.add_paragraph("After the metafiles.")
    made = io.BytesIO()
    document.save(made)
    swapped = {"word/media/image1.png": ("word/media/image1.emf", emf()),
               "word/media/image2.png": ("word/media/image2.wmf", wmf())}
    with zipfile.ZipFile(made) as source, zipfile.ZipFile(
            os.path.join(HERE, "pydocx_metafiles.docx"), "w", zipfile.ZIP_DEFLATED) as out:
        for item in source.infolist():
            data = source.read(item.filename)
            if item.filename in swapped:
                name, data = swapped[item.filename]
                out.writestr(name, data)
                continue
            if item.filename == "[Content_Types].xml":
                data = data.replace(b"<Default Extension=\"png\"",
                                    b"<Default Extension=\"emf\" ContentType=\"image/x-emf\"/>"
                                    b"<Default Extension=\"wmf\" ContentType=\"image/x-wmf\"/>"
                                    b"<Default Extension=\"png\"")
            if item.filename == "word/_rels/document.xml.rels":
                data = data.replace(b"media/image1.png", b"media/image1.emf")
                data = data.replace(b"media/image2.png", b"media/image2.wmf")
            out.writestr(item, data)


def rtf_metafiles():
    """The same pictures in RTF: \\emfblip, and \\wmetafile8 holding the WMF without its
    placeable header, as word processors write them; 2 by 1 inches each."""
    def picture(kind, data):
        return ("{\\pict\\" + kind + "\\picw5291\\pich2645\\picwgoal2880\\pichgoal1440 " +
                data.hex() + "}")

    text = ("{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24 "
            "Enhanced metafile:\\par " + picture("emfblip", emf()) + "\\par "
            "Windows metafile:\\par " + picture("wmetafile8", wmf()[22:]) + "\\par "
            "After the metafiles.\\par}")
    with open(os.path.join(HERE, "made_metafiles.rtf"), "w") as out:
        out.write(text)


def main():
    python_docx_metafiles()
    rtf_metafiles()
    python_docx_drawn()
    docx_path = python_docx_boxes()
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["soffice", "--headless", "--convert-to", "odt", "--outdir", folder,
                        docx_path], check=True, stdout=subprocess.DEVNULL)
        os.replace(os.path.join(folder, "pydocx_boxes.odt"), os.path.join(HERE, "lo_boxes.odt"))


if __name__ == "__main__":
    main()
