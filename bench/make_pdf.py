#!/usr/bin/env python3
"""Writes the benchmark's PDFs with nothing but the standard library.

  make_pdf.py text PAGES OUT          Letter pages of Helvetica text, 48 lines a page
  make_pdf.py scan OUT RAW W H...     one page per raw 8-bit grey picture of W x H pixels
  make_pdf.py photo OUT JPG W H...    one page per RGB JPEG of W x H pixels, as it is
"""
import sys
import zlib

WORDS = ("kelvo converts every selected file on this machine and writes each result "
         "beside its source which is never changed the wheel opens around the pointer").split()


def pdf(objects):
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return bytes(out)


def stream(dictionary, data):
    packed = zlib.compress(data)
    return b"<< %s /Filter /FlateDecode /Length %d >>\nstream\n" % (dictionary, len(packed)) + packed + b"\nendstream"


def text_pdf(pages):
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>", None,
               b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"]
    kids = []
    for page in range(pages):
        lines = []
        for line in range(48):
            start = (page * 7 + line * 3) % len(WORDS)
            words = (WORDS * 3)[start:start + 14]
            lines.append(b"(%s) Tj T*" % " ".join(words).encode())
        content = b"BT /F1 10 Tf 14 TL 56 740 Td " + b" ".join(lines) + b" ET"
        kids.append(len(objects) + 1)
        objects.append(b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
                       b"/Resources << /Font << /F1 3 0 R >> >> /Contents %d 0 R >>" % (len(objects) + 2))
        objects.append(stream(b"", content))
    objects[1] = b"<< /Type /Pages /Kids [%s] /Count %d >>" % (
        b" ".join(b"%d 0 R" % k for k in kids), len(kids))
    return pdf(objects)


def picture_pdf(pictures, image_dictionary, packed):
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>", None]
    kids = []
    for raw, width, height in pictures:
        data = open(raw, "rb").read()
        image = b"/Type /XObject /Subtype /Image /Width %d /Height %d %s" % (width, height, image_dictionary)
        kids.append(len(objects) + 1)
        objects.append(b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
                       b"/Resources << /XObject << /S %d 0 R >> >> /Contents %d 0 R >>"
                       % (len(objects) + 3, len(objects) + 2))
        objects.append(stream(b"", b"q 612 0 0 792 0 0 cm /S Do Q"))
        objects.append(packed(image, data))
    objects[1] = b"<< /Type /Pages /Kids [%s] /Count %d >>" % (
        b" ".join(b"%d 0 R" % k for k in kids), len(kids))
    return pdf(objects)


def jpeg_stream(dictionary, data):
    return b"<< %s /Filter /DCTDecode /Length %d >>\nstream\n" % (dictionary, len(data)) + data + b"\nendstream"


if __name__ == "__main__":
    if sys.argv[1] == "text":
        open(sys.argv[3], "wb").write(text_pdf(int(sys.argv[2])))
    else:
        args = sys.argv[3:]
        pictures = [(args[i], int(args[i + 1]), int(args[i + 2])) for i in range(0, len(args), 3)]
        if sys.argv[1] == "scan":
            made = picture_pdf(pictures, b"/ColorSpace /DeviceGray /BitsPerComponent 8", stream)
        else:
            made = picture_pdf(pictures, b"/ColorSpace /DeviceRGB /BitsPerComponent 8", jpeg_stream)
        open(sys.argv[2], "wb").write(made)
