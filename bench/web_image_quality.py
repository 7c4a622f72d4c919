#!/usr/bin/env python3
"""Size and SSIM of each photo written as JPEG at Q92 and as WebP and AVIF at a range of
qualities (libvips webpsave, and heifsave with AV1 at 4:2:0, as the converter writes them),
against the photo itself. Prints one row a photo, format and quality, then for each format and
quality the largest size ratio to the JPEG and the least SSIM margin over all photos.

  web_image_quality.py OUT_DIR PHOTO...

WEBP_OPTIONS and AVIF_OPTIONS add saver options to every row (for example
WEBP_OPTIONS=",preset=text,smart_subsample,effort=6" or WEBP_OPTIONS=",near_lossless").
"""
import os
import re
import subprocess
import sys

WEBP_QUALITIES = [int(q) for q in os.environ.get("WEBP_QUALITIES", "60 93 95 100").split()]
AVIF_QUALITIES = [int(q) for q in os.environ.get("AVIF_QUALITIES", "60 94 95 97").split()]
JPEG_QUALITY = int(os.environ.get("JPEG_QUALITY", "92"))
SAVERS = {
    "webp": "[Q={q},strip" + os.environ.get("WEBP_OPTIONS", "") + "]",
    "avif": "[Q={q},compression=av1,subsample-mode=on,strip" + os.environ.get("AVIF_OPTIONS", "") + "]",
}


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True)


def ssim(reference_png, other_png):
    """SSIM of the luma (BT.601 from the 8-bit RGB pixels), as SSIM was defined on grey pictures."""
    out = run("ffmpeg", "-nostdin", "-v", "info", "-i", reference_png, "-i", other_png,
              "-lavfi", "[0:v]format=yuv444p[a];[1:v]format=yuv444p[b];[a][b]ssim", "-f", "null", "-").stderr
    return float(re.search(r"Y:([0-9.]+)", out).group(1))


def main():
    work, photos = sys.argv[1], sys.argv[2:]
    os.makedirs(work, exist_ok=True)
    rows = [("webp", q) for q in WEBP_QUALITIES] + [("avif", q) for q in AVIF_QUALITIES]
    worst = {row: (0.0, 9.0) for row in rows}  # largest size ratio, smallest SSIM margin
    for photo in photos:
        name = os.path.splitext(os.path.basename(photo))[0]
        source = f"{work}/{name}.png"
        run("vips", "autorot", photo, source)
        jpeg = f"{work}/{name}.jpg"
        run("vips", "copy", source, f"{jpeg}[Q={JPEG_QUALITY},strip]")
        jpeg_png = f"{work}/{name}.jpg.png"
        run("vips", "copy", jpeg, jpeg_png)
        jpeg_size, jpeg_ssim = os.path.getsize(jpeg), ssim(source, jpeg_png)
        print(f"{name}\tjpeg Q{JPEG_QUALITY}\t{jpeg_size}\t{jpeg_ssim:.5f}", flush=True)
        for kind, q in rows:
            made = f"{work}/{name}-{q}.{kind}"
            run("vips", "copy", source, made + SAVERS[kind].format(q=q))
            made_png = f"{made}.png"
            run("vips", "copy", made, made_png)
            size, value = os.path.getsize(made), ssim(source, made_png)
            print(f"{name}\t{kind} Q{q}\t{size}\t{value:.5f}\tsize {size / jpeg_size:.3f}"
                  f"\tssim {value - jpeg_ssim:+.5f}", flush=True)
            old = worst[(kind, q)]
            worst[(kind, q)] = (max(old[0], size / jpeg_size), min(old[1], value - jpeg_ssim))
    for kind, q in rows:
        ratio, margin = worst[(kind, q)]
        print(f"{kind} Q{q}: largest size / jpeg {ratio:.3f}, least ssim - jpeg {margin:+.5f}")


if __name__ == "__main__":
    main()
