#!/usr/bin/env python3
"""Writes a corpus of broken and hostile input files into OUTDIR [--light].

Every file must make the test mode fail with one clear sentence, quickly, without touching
the source or leaving anything behind. Names say what each file is; the extension decides
which converter meets it. Files whose name starts with "maybe-" are damaged copies of good
files that a lenient decoder may still read: those may also succeed, with exactly one output.

--light is for builds with the sanitizers, where every pixel costs many times more: the
decompression bomb keeps its 20000-pixel side, past the largest side some encoders take
(WebP's 16383), but is 1000 rows high instead of 20000.
"""

import base64
import os
import random
import struct
import subprocess
import sys
import zipfile
import zlib

out = sys.argv[1]
light = "--light" in sys.argv[2:]
os.makedirs(out, exist_ok=True)
rng = random.Random(20261218)


def write(name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


def junk(size):
    return bytes(rng.getrandbits(8) for _ in range(size))


def ffmpeg(args):
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", *args], check=True)


def bit_flipped(data, flips, start=0):
    data = bytearray(data)
    for _ in range(flips):
        i = rng.randrange(start, len(data))
        data[i] ^= 1 << rng.randrange(8)
    return bytes(data)


# Every kind: empty, random bytes, plain text under the kind's extension.
for ext in ["png", "jpg", "heic", "tiff", "gif", "bmp", "webp", "pdf", "docx", "doc", "rtf",
            "odt", "webarchive", "epub", "fodt", "mov", "mp4", "m4v", "m4a", "mp3", "wav", "aiff", "caf"]:
    write(f"empty.{ext}", b"")
    write(f"random.{ext}", junk(4096))
    write(f"text.{ext}", b"This is a shopping list, not a file of this kind.\n" * 20)

# Sound and video: real files cut short.
tmp = os.path.join(out, ".seed")
os.makedirs(tmp, exist_ok=True)
ffmpeg(["-f", "lavfi", "-i", "sine=duration=1", os.path.join(tmp, "tone.wav")])
ffmpeg(["-f", "lavfi", "-i", "sine=duration=1", "-c:a", "libmp3lame", os.path.join(tmp, "tone.mp3")])
ffmpeg(["-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=1", "-f", "lavfi",
        "-i", "sine=duration=1", "-pix_fmt", "yuv420p", "-c:v", "libx264", "-c:a", "aac",
        os.path.join(tmp, "clip.mp4")])
wav = open(os.path.join(tmp, "tone.wav"), "rb").read()
write("truncated-header.wav", wav[:30])
mp4 = open(os.path.join(tmp, "clip.mp4"), "rb").read()
write("truncated.mp4", mp4[: len(mp4) // 3])
write("truncated.mov", mp4[:64])
write("no-moov.m4a", mp4[:32])
write("maybe-flipped.mp3", bit_flipped(open(os.path.join(tmp, "tone.mp3"), "rb").read(), 40, 200))
write("maybe-flipped.mp4", bit_flipped(mp4, 40, 100))

# Playlists under media names, naming real media kept outside the copied files: each must be
# refused, never followed to what it names.
targets = os.path.join(out, ".playlist-targets")
os.makedirs(targets, exist_ok=True)
for name in ["tone.mp3", "tone.wav", "clip.mp4"]:
    with open(os.path.join(tmp, name), "rb") as src:
        write(os.path.join(".playlist-targets", name), src.read())
for target, names in [("tone.mp3", ["m4a", "mp3", "wav", "aiff", "caf", "flac", "ogg", "opus",
                                    "aac", "wma", "wv", "mka"]),
                      ("clip.mp4", ["mov", "mp4", "m4v", "mkv", "webm", "avi", "ts", "m2ts",
                                    "flv", "wmv", "ogv", "mpg", "3gp"])]:
    path = os.path.join(targets, target)
    for ext in names:
        write(f"hls-playlist.{ext}", b"#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10.0,\n"
              + path.encode() + b"\n#EXT-X-ENDLIST\n")
        write(f"ffconcat-list.{ext}", b"ffconcat version 1.0\nfile '" + path.encode() + b"'\n")
        write(f"ffconcat-subfile.{ext}", b"ffconcat version 1.0\nfile 'subfile,,start,0,end,0,,:"
              + path.encode() + b"'\n")

# Images: truncated JPEG and PNG, a PNG that claims 60000 x 60000 pixels, a decompression bomb.
ffmpeg(["-f", "lavfi", "-i", "testsrc=size=320x240", "-frames:v", "1", os.path.join(tmp, "p.jpg")])
ffmpeg(["-f", "lavfi", "-i", "testsrc=size=320x240", "-frames:v", "1", os.path.join(tmp, "p.png")])
jpg = open(os.path.join(tmp, "p.jpg"), "rb").read()
png = open(os.path.join(tmp, "p.png"), "rb").read()
write("truncated.jpg", jpg[: len(jpg) // 2])
write("truncated.png", png[: len(png) // 2])
write("maybe-flipped.jpg", bit_flipped(jpg, 30, 600))
# PNG keeps a checksum on every chunk: a flipped bit is always found, whatever the load.
# Flipped with a generator of its own, so that the files after it stay as they were.
flips = random.Random(15)
flipped_png = bytearray(png)
for _ in range(3):
    flipped_png[flips.randrange(len(png) // 2, len(png))] ^= 1 << flips.randrange(8)
write("flipped.png", bytes(flipped_png))


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_file(width, height, idat):
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)  # 8-bit grey
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", idat)
            + png_chunk(b"IEND", b""))


# Wider than HEIC readers take (16384 a side): refused for HEIC, fine for every other choice.
write("maybe-panorama-40000x8.png",
      png_file(40000, 8, zlib.compress(b"".join(b"\0" + bytes(range(256)) * 156 + b"\0" * 64
                                                for _ in range(8)))))
write("claims-60000x60000.png", png_file(60000, 60000, zlib.compress(b"\0" * 60001)))
# 20000 x 20000 grey, all black: 400 MB of pixels in under half a megabyte (20 MB when light).
bomb_width, bomb_height = (20000, 1000) if light else (20000, 20000)
row = b"\0" * (bomb_width + 1)
bomb = zlib.compressobj(9)
idat = b"".join(bomb.compress(row) for _ in range(bomb_height)) + bomb.flush()
write(f"maybe-bomb-{bomb_width}x{bomb_height}.png", png_file(bomb_width, bomb_height, idat))

# PDF: truncated, media boxes of 0 x 0 and 100000 x 100000 points, a broken cross-reference,
# one page object named 10001 times in the page tree.
def pdf(media_box, pages=1):
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [" + b" ".join([b"3 0 R"] * pages) + b"] /Count %d >>" % pages,
        b"<< /Type /Page /Parent 2 0 R /MediaBox [" + media_box + b"] >>",
    ]
    # Readers take no more pages than objects: free entries pad the cross-reference table.
    spare = pages if pages > 1 else 0
    size = len(objects) + 1 + spare
    body = b"%PDF-1.4\n"
    offsets = []
    for number, obj in enumerate(objects, 1):
        offsets.append(len(body))
        body += b"%d 0 obj\n" % number + obj + b"\nendobj\n"
    xref = len(body)
    body += b"xref\n0 %d\n0000000000 65535 f \n" % size
    for offset in offsets:
        body += b"%010d 00000 n \n" % offset
    body += b"0000000000 00000 f \n" * spare
    body += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (size, xref)
    return body


write("maybe-mediabox-zero.pdf", pdf(b"0 0 0 0"))
write("pages-10001.pdf", pdf(b"0 0 200 100", 10001))
write("mediabox-huge.pdf", pdf(b"0 0 100000 100000"))
write("truncated.pdf", pdf(b"0 0 612 792")[:120])
write("no-xref.pdf", b"%PDF-1.7\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n")

# Documents: zip bombs, zips without the document, XML entity tricks, deep nesting.
def zipped(name, entries, compression=zipfile.ZIP_DEFLATED):
    path = os.path.join(out, name)
    with zipfile.ZipFile(path, "w", compression) as z:
        for entry, data in entries:
            with z.open(entry, "w", force_zip64=True) as f:
                for chunk in data if isinstance(data, list) else [data]:
                    f.write(chunk)


def inflating(head, size, tail):
    """Entry contents that inflate to `size` bytes of blanks, produced piece by piece."""
    piece = b" " * (1 << 24)
    return [head] + [piece] * (size // len(piece)) + [tail]


content_types = (b'<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/'
                 b'2006/content-types"/>')
zipped("bomb.docx", [("[Content_Types].xml", content_types),
                     ("word/document.xml", inflating(b"<w:document>", 2 << 30, b"</w:document>"))])
zipped("no-document.docx", [("[Content_Types].xml", content_types), ("readme.txt", b"hi")])
laughs = (b'<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">'
          + b"".join(b'<!ENTITY lol%d "%s">' % (i, (b"&lol%d;" % (i - 1) if i else b"&lol;") * 10)
                     for i in range(1, 10))
          + b']><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
          b"<w:body><w:p><w:r><w:t>&lol9;</w:t></w:r></w:p></w:body></w:document>")
zipped("entities.docx", [("[Content_Types].xml", content_types), ("word/document.xml", laughs)])
# Big tables: 100,000 cells, long or wide, print within the run's time bound; 1,000,000 cells
# are refused with the sentence for too many paragraphs.
def table_document(rows, columns, header=True):
    row = (b"<w:tr>" + b"<w:tc><w:p><w:r><w:t>%d</w:t></w:r></w:p></w:tc>" * columns + b"</w:tr>")
    head = b"<w:tr><w:trPr><w:tblHeader/></w:trPr>" + row[6:] if header else row
    body = [b'<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
            b'<w:body><w:tbl><w:tblPr><w:tblBorders><w:insideH w:val="single" w:sz="4"/>'
            b'<w:insideV w:val="single" w:sz="4"/></w:tblBorders></w:tblPr>'
            + head % tuple(range(columns))]
    body += [row % tuple(range(r * columns, (r + 1) * columns)) for r in range(1, rows)]
    body.append(b"</w:tbl><w:p><w:r><w:t>The end.</w:t></w:r></w:p></w:body></w:document>")
    return [("[Content_Types].xml", content_types), ("word/document.xml", body)]


zipped("maybe-table-long-100k-cells.docx", table_document(10000, 10))
zipped("maybe-table-wide-100k-cells.docx", table_document(1000, 100, header=False))
zipped("table-million-cells.docx", table_document(100000, 10))
zipped("bomb.odt", [("mimetype", b"application/vnd.oasis.opendocument.text"),
                    ("content.xml", inflating(b"<office:document-content>", 2 << 30, b""))])
zipped("no-content.odt", [("mimetype", b"application/vnd.oasis.opendocument.text")])
# EPUB books: damaged, cut short, under another name, a zip bomb and a bomb of many chapters
# (each within a part's limit, together far past the book's), pictures and a style sheet that
# point outside the book or to the network.
def epub(name, chapters, extra=(), opf_head=b"", compression=zipfile.ZIP_DEFLATED):
    manifest = b"".join(b'<item id="c%d" href="c%d.xhtml" media-type="application/xhtml+xml"/>'
                        % (n, n) for n in range(len(chapters)))
    spine = b"".join(b'<itemref idref="c%d"/>' % n for n in range(len(chapters)))
    zipped(name, [("mimetype", b"application/epub+zip"),
                  ("META-INF/container.xml",
                   b'<container><rootfiles><rootfile full-path="OEBPS/content.opf"/>'
                   b"</rootfiles></container>"),
                  ("OEBPS/content.opf", opf_head + b"<package><manifest>" + manifest
                   + b"</manifest><spine>" + spine + b"</spine></package>")]
           + [(f"OEBPS/c{n}.xhtml", chapter) for n, chapter in enumerate(chapters)] + list(extra),
           compression)


def xhtml(body, head=b""):
    return (b'<?xml version="1.0"?><html xmlns="http://www.w3.org/1999/xhtml"><head>' + head
            + b"</head><body>" + body + b"</body></html>")


epub("maybe-book.epub", [xhtml(b"<h1>One</h1><p>First.</p>"), xhtml(b"<p>Second.</p>")])
book = open(os.path.join(out, "maybe-book.epub"), "rb").read()
os.remove(os.path.join(out, "maybe-book.epub"))
write("truncated.epub", book[: len(book) // 2])
write("maybe-flipped.epub", bit_flipped(book, 20, 60))
write("png-named.epub", png)
zipped("word-named.epub", [("[Content_Types].xml", content_types), ("word/document.xml", b"<w/>")])
epub("bomb.epub", [inflating(b"<html><body><p>", 2 << 30, b"</p></body></html>")])
epub("bomb-chapters.epub", [inflating(b"<p>", 60 << 20, b"</p>") for _ in range(8)])
epub("no-chapters.epub", [])
epub("entities.epub", [xhtml(b"<p>x</p>")],
     opf_head=b'<!DOCTYPE package [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;">]>')
epub("maybe-pictures-elsewhere.epub", [xhtml(b"<p>Pictures</p>" + b"".join(
    b'<img src="%s"/>' % source for source in
    [b"/dev/zero", b"file:///etc/passwd", b"../../../../../../../../dev/urandom",
     b"../outside.png", b"http://127.0.0.1:9/x.png", b"https://example.invalid/y.png"]),
    b'<link rel="stylesheet" type="text/css" href="http://127.0.0.1:9/s.css"/>'
    b'<link rel="stylesheet" type="text/css" href="../../../../../../dev/zero"/>')])
# Flat OpenDocument texts: cut short, entities, deep nesting, a picture that claims a huge size.
flat_head = (b'<?xml version="1.0"?><office:document '
             b'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
             b'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
             b'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
             b'office:mimetype="application/vnd.oasis.opendocument.text"><office:body><office:text>')
flat_tail = b"</office:text></office:body></office:document>"
flat = flat_head + b"<text:h>Title</text:h><text:p>Body</text:p>" + flat_tail
write("truncated.fodt", flat[: len(flat) // 2])
write("entities.fodt", b'<?xml version="1.0"?><!DOCTYPE d [<!ENTITY a "aaaa">]>' + flat[21:])
write("deep.fodt", flat_head + b"<text:span>" * 100000 + flat_tail)
write("maybe-claimed-picture.fodt", flat_head + b"<text:p><draw:frame><draw:image><office:binary-data>"
      + base64.b64encode(png_file(60000, 60000, zlib.compress(b"\0" * 60001)))
      + b"</office:binary-data></draw:image></draw:frame></text:p>" + flat_tail)
write("odt-spreadsheet.fodt", flat.replace(b"opendocument.text", b"opendocument.spreadsheet"))
write("deep.rtf", b"{\\rtf1 " + b"{" * 10000 + b"deep" + b"}" * 10000 + b"}")
write("unclosed.rtf", b"{\\rtf1 {\\fonttbl{\\f0 Times;}" + b"{\\b " * 5000)
write("truncated.doc", b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + junk(600))
write("broken-plist.webarchive", b"bplist00" + junk(300))
write("not-a-plist.webarchive", b"<?xml version=\"1.0\"?><notes>not a property list</notes>")
write("binary.html", junk(8192))
# Deep nesting that must convert (or fail cleanly) without overflowing a stack.
write("maybe-deep-quotes.md", b">" * 100000 + b" deep\n")
write("maybe-deep-lists.md", b"".join(b"  " * i + b"- item\n" for i in range(3000)))
write("maybe-deep-emphasis.md", b"*" * 50000 + b"x" + b"*" * 50000 + b"\n")
write("maybe-script.html", b"<html><body><p>Hello</p><script>while(true){}</script>"
      b"<img src=\"http://example.invalid/x.png\" onerror=\"alert(1)\"></body></html>")
# Pages that cost Qt's reader and layout quadratic or exponential time, pictures that must
# never be read (devices, a pipe's place, other folders, system files), text past the limits.
write("maybe-nested-50000.html", b"<html><body>" + b'<div class="level">' * 50000 + b"deep"
      + b"</div>" * 50000 + b"</body></html>")
write("maybe-nested-tables.html", b"<table><tr><td>cell " * 60 + b"deep" + b"</td></tr></table>" * 60)
write("maybe-pictures-elsewhere.html", b"<p>Pictures</p>" + b"".join(
    b'<img src="%s">' % source for source in
    [b"/dev/zero", b"/dev/urandom", b"file:///etc/passwd", b"/etc/shadow", b"../outside.png",
     b"http://127.0.0.1:9/x.png", b"/proc/self/mem"]))
write("maybe-long-line.txt", b"x" * 1000000 + b"\n")
write("maybe-long-line.md", b"word " * 400000 + b"\n")
with open(os.path.join(out, "sparse-60mb.txt"), "wb") as f:
    f.write(b"A line of text.\n")
    f.truncate(60 * 1024 * 1024)
import plistlib
write("maybe-foreign-picture.webarchive", plistlib.dumps({
    "WebMainResource": {
        "WebResourceData": b'<p>Saved</p><img src="file:///etc/passwd"><img src="/dev/zero">',
        "WebResourceMIMEType": "text/html", "WebResourceTextEncodingName": "UTF-8",
        "WebResourceURL": "file:///etc/"}}, fmt=plistlib.FMT_BINARY))
write("latin1.md", "# Grüße aus Köln\n\nÄrger über Öl.\n".encode("latin-1"))
# Names a line-by-line reader could misread: every made path must still take one line, and
# a backslash followed by "n" must not read as an escaped line feed.
write("maybe-two\nlines.md", b"# Two lines\n\nA name with a line feed.\n")
write("maybe-back\\nslash.md", b"# Backslash\n\nA name with a backslash and an n.\n")

# Newer image, video and sound readers: empty, random bytes, text under their names, real
# files cut short, damaged or under another kind's name, and the huge ones.
for ext in ["avif", "jxl", "svg", "svgz", "jp2", "ppm", "mkv", "webm", "avi", "ts", "flv", "wmv",
            "ogv", "mpg", "flac", "ogg", "opus", "aac", "wma", "wv", "mka"]:
    write(f"empty.{ext}", b"")
    write(f"random.{ext}", junk(2048))
    write(f"text.{ext}", b"This is a shopping list, not a file of this kind.\n" * 20)
    # The first bytes choose an image's decoder: a PNG under an image name converts.
    pictures = ("avif", "jxl", "svg", "svgz", "jp2", "ppm")
    write(f"maybe-png-named.{ext}" if ext in pictures else f"png-named.{ext}", png)
ffmpeg(["-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=1", "-f", "lavfi",
        "-i", "sine=duration=1", "-pix_fmt", "yuv420p", "-c:v", "libx264", "-c:a", "aac",
        os.path.join(tmp, "clip.mkv")])
ffmpeg(["-f", "lavfi", "-i", "sine=duration=1", "-c:a", "flac", os.path.join(tmp, "tone.flac")])
ffmpeg(["-f", "lavfi", "-i", "sine=duration=1", "-c:a", "libopus", os.path.join(tmp, "tone.opus")])
# Matroska, FLAC and Ogg carry no index of the whole: a file cut short may convert as far
# as it goes.
for seed, ext in [("clip.mkv", "mkv"), ("tone.flac", "flac"), ("tone.opus", "opus")]:
    data = open(os.path.join(tmp, seed), "rb").read()
    write(f"maybe-truncated.{ext}", data[: len(data) // 3])
    write(f"maybe-flipped.{ext}", bit_flipped(data, 30, 100))
# An SVG that states a size of 10^6 x 10^6 pixels; one whose entities multiply; one that
# points to pictures beside it, elsewhere on the disk and on the network (none may be read).
write("claims-1000000x1000000.svg", b'<svg xmlns="http://www.w3.org/2000/svg" width="1000000" '
      b'height="1000000"><rect width="10" height="10"/></svg>')
write("maybe-entities.svg", b'<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "aaaaaaaaaa">'
      + b"".join(b'<!ENTITY %s "%s">' % (bytes([98 + i]), (b"&%s;" % bytes([97 + i])) * 10)
                 for i in range(8))
      + b']><svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><text y="20">&i;'
      b"</text></svg>")
write("maybe-references.svg", b'<svg xmlns="http://www.w3.org/2000/svg" '
      b'xmlns:xlink="http://www.w3.org/1999/xlink" width="40" height="30">'
      + b"".join(b'<image xlink:href="%s" width="40" height="30"/>' % source for source in
                 [b"p.png", b"../outside.png", b"file:///etc/passwd", b"/dev/zero",
                  b"http://127.0.0.1:9/x.png"])
      + b'<use xlink:href="other.svg#shape"/></svg>')
# An AVIF whose image claims 65535 x 65535 pixels (a grid's whole, as a bomb states it).
subprocess.run(["vips", "black", os.path.join(tmp, "small.avif"), "64", "64"], check=True)
avif = bytearray(open(os.path.join(tmp, "small.avif"), "rb").read())
at = avif.find(b"ispe")
avif[at + 8:at + 16] = struct.pack(">II", 65535, 65535)
write("claims-65535x65535.avif", bytes(avif))
write("truncated.avif", bytes(avif[: len(avif) // 2]))
# A Matroska file of 1,000 sound tracks.
ffmpeg(["-f", "lavfi", "-i", "sine=duration=0.2:sample_rate=8000"]
       + ["-map", "0:a"] * (100 if light else 1000) + ["-c:a", "pcm_s16le",
                                                        os.path.join(out, "maybe-tracks-1000.mkv")])
# Windows metafiles inside RTF, cut short, bit-flipped and with records claiming more than
# the file holds: the picture is drawn, left as a grey box or left out; the text converts.
def emf_file(claim=None):
    def record(kind, *values):
        return struct.pack("<II", kind, 8 + 4 * len(values)) + struct.pack(f"<{len(values)}i", *values)
    body = (record(39, 1, 0, 0x00A000, 0) + record(37, 1) + record(43, 0, 0, 200, 100) +
            record(42, 70, 20, 130, 80))
    if claim is not None:
        body += struct.pack("<II", 43, claim) + struct.pack("<4i", 0, 0, 10, 10)
    end = struct.pack("<5I", 14, 20, 0, 16, 20)
    size = 108 + len(body) + len(end)
    header = struct.pack("<II4i4iIIIIHHIII2i2iIII2i", 1, 108, 0, 0, 199, 99, 0, 0, 5291, 2645,
                         0x464D4520, 0x10000, size, 7, 2, 0, 0, 0, 0, 1024, 768, 271, 203, 0, 0,
                         0, 270933, 203200)
    return header + body + end


def wmf_file(claim=None):
    def record(function, *words):
        return struct.pack("<IH", 3 + len(words), function) + struct.pack(f"<{len(words)}h", *words)
    body = (record(0x020B, 0, 0) + record(0x020C, 100, 200) +
            struct.pack("<IHHIH", 7, 0x02FC, 0, 0x00A000, 0) + record(0x012D, 0) +
            record(0x041B, 100, 200, 0, 0))
    if claim is not None:
        body += struct.pack("<IH", claim, 0x0418) + struct.pack("<4h", 80, 130, 20, 70)
    body += record(0x0000)
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, (18 + len(body)) // 2, 1, 0x7FFF, 0)
    return header + body


def rtf_picture(kind, data):
    return (b"{\\rtf1\\ansi Before the picture.\\par {\\pict\\" + kind +
            b"\\picw5291\\pich2645\\picwgoal2880\\pichgoal1440 " + data.hex().encode() +
            b"}\\par After the picture.\\par}")


for kind, good in ((b"emfblip", emf_file()), (b"wmetafile8", wmf_file())):
    name = "emf" if kind == b"emfblip" else "wmf"
    write(f"maybe-{name}-cut-short.rtf", rtf_picture(kind, good[:len(good) * 3 // 5]))
    write(f"maybe-{name}-bit-flipped.rtf", rtf_picture(kind, bit_flipped(good, 12, 20)))
    huge = emf_file(0x7FFFFFF0) if name == "emf" else wmf_file(0x7FFFFFF0)
    write(f"maybe-{name}-record-claims-2gb.rtf", rtf_picture(kind, huge))
    write(f"maybe-{name}-header-only.rtf", rtf_picture(kind, good[:(108 if name == "emf" else 18)]))

# FLAC covers: one whose picture block claims 100 MB it does not hold (the sound converts, the
# broken picture is left out), and one of 15 MB, near
# the most a FLAC block holds (16 MB), which is carried along.
flac = open(os.path.join(tmp, "tone.flac"), "rb").read()


def with_picture(data, picture, claimed):
    """The FLAC `data` with a PICTURE block of `picture` bytes whose length field says
    `claimed`, after its STREAMINFO block."""
    mime = b"image/jpeg"
    block = (struct.pack(">II", 3, len(mime)) + mime + struct.pack(">I", 0)
             + struct.pack(">IIIII", 64, 64, 24, 0, claimed) + picture)
    streaminfo_end = 4 + 4 + 34
    head = bytearray(data[:streaminfo_end])
    head[4] &= 0x7F  # STREAMINFO is no longer the last block
    return bytes(head) + bytes([6]) + len(block).to_bytes(3, "big") + block + data[streaminfo_end:]


write("maybe-cover-claims-100mb.flac", with_picture(flac, b"\xff\xd8\xff\xe0" + junk(1000), 100 << 20))
cover_size = (1 if light else 15) << 20
write("maybe-cover-15mb.flac", with_picture(flac, b"\xff\xd8\xff\xe0" + b"\0" * cover_size,
                                            cover_size + 4))

for name in os.listdir(tmp):
    os.remove(os.path.join(tmp, name))
os.rmdir(tmp)
