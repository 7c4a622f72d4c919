#!/usr/bin/env bash
# Image conversions: the test mode against the libvips, ImageMagick and Tesseract command
# lines with equivalent settings, side by side.
# Goals: 24-megapixel JPEG to PNG, HEIC and TIFF at most 1.15 x `vips copy`; "half" at most
# 1.2 x `vipsthumbnail` and at least 2 times faster than ImageMagick's `convert -resize 50%`
# with at most half its peak memory; "ocr" on a page at most 1.1 x the `tesseract` command.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
magick=/usr/bin/convert  # ImageMagick itself, not a wrapper earlier on PATH
work="$out/image"
mkdir -p "$work"

photo="$work/photo.jpg"
make_photo "$photo" 6000 4000 90

page="$work/page.png"
if [ ! -f "$page" ]; then
  # An A4 page at 300 dpi holding forty lines of printed text.
  text=""
  for n in $(seq 1 40); do
    text+="Line $n: the quick brown fox jumps over the lazy dog, while 12 clerks count sheep."$'\n'
  done
  vips text "$work/text.v" "${text%$'\n'}" --dpi 300 --font "DejaVu Serif 10" --width 2200
  vips invert "$work/text.v" "$work/inverted.v"
  vips embed "$work/inverted.v" "$page" 140 140 2480 3508 --extend white
  rm -f "$work"/*.v
fi

# Everything the runs make: our outputs (photo.png, "photo 2.png", photo-half.jpg ...) and
# the peers'; the two sources stay.
clean="find '$work' -maxdepth 1 -type f ! -name photo.jpg ! -name page.png -delete"

declare -A peer_target=(
  [png]="peer.png[filter=up,compression=2]"
  [heic]="peer.heic[Q=75,subsample-mode=on]"
  [tiff]="peer.tif[compression=lzw]"
)
for target in png heic tiff; do
  compare "image jpg to $target" "$clean" \
    "'$kelvo' --convert-test '$photo' $target" \
    "vips copy '$photo' '$work/${peer_target[$target]}'"
done

compare "image half vs vipsthumbnail" "$clean" \
  "'$kelvo' --convert-test '$photo' half" \
  "vipsthumbnail '$photo' --size 3000 -o '$work/peer.jpg[Q=90,strip]'"

compare "image half vs imagemagick" "$clean" \
  "'$kelvo' --convert-test '$photo' half" \
  "'$magick' '$photo' -resize 50% -quality 90 -strip '$work/peer.jpg'"

# Peak memory of one run each (maximum resident set size).
peak_kb() { eval "$clean"; /usr/bin/time -f %M bash -c "$1 >/dev/null" 2>&1 | tail -n 1; }
ours_kb="$(peak_kb "'$kelvo' --convert-test '$photo' half")"
peer_kb="$(peak_kb "'$magick' '$photo' -resize 50% -quality 90 -strip '$work/peer.jpg'")"
line="$(python3 -c "import sys; o, p = int(sys.argv[1]), int(sys.argv[2]); print(f'image half peak memory vs imagemagick\t{o} KB\t{p} KB\tratio {o / p:.3f}')" "$ours_kb" "$peer_kb")"
echo "$line"
echo "$line" >>"$out/results.tsv"

compare "image ocr vs tesseract" "$clean" \
  "LANG=C.UTF-8 '$kelvo' --convert-test '$page' ocr" \
  "tesseract '$page' - -l eng"
eval "$clean"
