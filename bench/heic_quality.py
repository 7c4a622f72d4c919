#!/usr/bin/env python3
"""Size and SSIM of each photo written as JPEG at Q92 and as HEIC at a range of x265 qualities
(libvips heifsave, chroma 4:2:0 or with HEIC_SUBSAMPLE=off 4:4:4), against the photo itself. Prints one row
a photo and quality, then the worst ratios over all photos for each HEIC quality.

  heic_quality.py OUT_DIR PHOTO...
"""
import os
import re
import subprocess
import sys

QUALITIES = [int(q) for q in os.environ.get("HEIC_QUALITIES", "70 72 75 78").split()]
JPEG_QUALITY = int(os.environ.get("JPEG_QUALITY", "92"))
# "on" is 4:2:0, "off" 4:4:4
SUBSAMPLE = os.environ.get("HEIC_SUBSAMPLE", "on")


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
    worst = {q: (0.0, 9.0) for q in QUALITIES}  # largest size ratio, smallest SSIM margin
    for photo in photos:
        name = os.path.splitext(os.path.basename(photo))[0]
        source = f"{work}/{name}.png"
        run("vips", "autorot", photo, source)
        jpeg = f"{work}/{name}.jpg"
        run("vips", "copy", source, f"{jpeg}[Q={JPEG_QUALITY},strip]")
        jpeg_png = f"{work}/{name}.jpg.png"
        run("vips", "copy", jpeg, jpeg_png)
        jpeg_size, jpeg_ssim = os.path.getsize(jpeg), ssim(source, jpeg_png)
        print(f"{name}\tjpeg Q{JPEG_QUALITY}\t{jpeg_size}\t{jpeg_ssim:.5f}")
        for q in QUALITIES:
            heic = f"{work}/{name}-{q}.heic"
            run("vips", "copy", source, f"{heic}[Q={q},compression=hevc,subsample-mode={SUBSAMPLE},strip]")
            heic_png = f"{heic}.png"
            run("vips", "copy", heic, heic_png)
            size, value = os.path.getsize(heic), ssim(source, heic_png)
            print(f"{name}\theic Q{q}\t{size}\t{value:.5f}\tsize {size / jpeg_size:.3f}"
                  f"\tssim {value - jpeg_ssim:+.5f}")
            worst[q] = (max(worst[q][0], size / jpeg_size), min(worst[q][1], value - jpeg_ssim))
    for q in QUALITIES:
        print(f"heic Q{q}: largest size / jpeg {worst[q][0]:.3f}, least ssim - jpeg {worst[q][1]:+.5f}")


if __name__ == "__main__":
    main()
