#!/usr/bin/env bash
# Real photos to PNG: our file's size against ImageMagick's (adaptive filters, zlib level 7)
# and our time against `vips copy` (unfiltered, level 6), in interleaved pairs, medians.
# Goals: at most 1.05 of ImageMagick's size and at most `vips copy`'s time.
#
#   bench/photo_png.sh [PHOTO...]   (default: the phone photos of tests/data/images)
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
magick=/usr/bin/convert  # ImageMagick itself, not a wrapper earlier on PATH
out="$bench_dir/out"
work="$out/photo_png"
mkdir -p "$work"
data="$bench_dir/../tests/data/images"
if [ $# -eq 0 ]; then
  set -- "$data/exif-orientation_Landscape_1.jpg" "$data/libvips_sample.jpg" \
    "$data/libvips_heic-orientation-6.heic" "$data/pillow_sugarshack.mpo"
fi

for photo in "$@"; do
  name="$(basename "${photo%.*}")"
  extension="${photo##*.}"
  [ "$extension" = mpo ] && extension=jpg  # an MPO opens as its first JPEG
  source="$work/$name.$extension"
  cp "$photo" "$source"
  clean="rm -f '$work/$name.png' '$work/peer.png'"
  eval "$clean"
  nice "$kelvo" --convert-test "$source" png >/dev/null
  nice "$magick" "$source" -auto-orient -strip "$work/magick.png" 2>/dev/null
  ours=$(stat -c %s "$work/$name.png")
  theirs=$(stat -c %s "$work/magick.png")
  line="$(python3 -c "import sys; o, p = int(sys.argv[2]), int(sys.argv[3]); print(f'{sys.argv[1]} png size vs imagemagick\t{o} B\t{p} B\tratio {o / p:.3f}')" "$name" "$ours" "$theirs")"
  echo "$line"
  echo "$line" >>"$out/results.tsv"
  nice python3 "$bench_dir/pairs.py" "$name png time vs vips copy" "$clean" \
    "'$kelvo' --convert-test '$source' png" "vips copy '$source' '$work/peer.png'" "${RUNS:-7}"
  rm -f "$work/magick.png" "$source"
done
