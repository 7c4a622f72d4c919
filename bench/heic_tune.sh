#!/usr/bin/env bash
# HEIC at 0.92 against our JPEG at 0.92 with x265 settings that libvips does not pass on:
# for each photo, the size of the HEIC over the JPEG's and the difference of their luma SSIM
# against the photo (goal: size at most 0.85, SSIM at least the JPEG's less 0.0005). Each
# setting is QUALITY:CHROMA[:NAME=VALUE,...], for example 75:420:x265:cbqpoffs=6,x265:crqpoffs=6.
#   bench/heic_tune.sh [SETTING...]
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tune="${HEIC_TUNE:-$bench_dir/../build/bench/heic/heic_tune}"
data="$bench_dir/../tests/data/images"
work="$bench_dir/out/heic_tune"
mkdir -p "$work"
settings=("$@")
[ ${#settings[@]} -gt 0 ] || settings=(75:420 72:420 72:444 74:420 \
  75:420:x265:cbqpoffs=6,x265:crqpoffs=6 74:420:x265:cbqpoffs=6,x265:crqpoffs=6)
ssim() {
  ffmpeg -nostdin -v info -i "$1" -i "$2" \
    -lavfi "[0:v]format=yuv444p[a];[1:v]format=yuv444p[b];[a][b]ssim" -f null - 2>&1 |
    grep -o "Y:[0-9.]*" | cut -d: -f2
}
for photo in exif-orientation_Landscape_1.jpg libvips_sample.jpg pillow_sugarshack.mpo \
  libjpeg-turbo_testimgari.jpg; do
  name="${photo%.*}"
  vips autorot "$data/$photo" "$work/$name.png"
  vips copy "$work/$name.png" "$work/$name.jpg[Q=92,strip]"
  vips copy "$work/$name.jpg" "$work/$name.jpg.png"
  jpeg_size=$(stat -c %s "$work/$name.jpg")
  jpeg_ssim=$(ssim "$work/$name.png" "$work/$name.jpg.png")
  for setting in "${settings[@]}"; do
    quality="${setting%%:*}" rest="${setting#*:}"
    chroma="${rest%%:*}" parameters=""
    [ "$rest" != "$chroma" ] && parameters="${rest#*:}"
    # shellcheck disable=SC2086  # the parameters are separate arguments
    "$tune" "$work/$name.png" "$work/$name.heic" "$quality" "$chroma" ${parameters//,/ }
    vips copy "$work/$name.heic" "$work/$name.heic.png"
    line=$(python3 -c "import sys; s, q, js, jq, setting = sys.argv[1:]; print(f'heic {setting}\t$name\tsize {int(s) / int(js):.3f}\tssim {float(q) - float(jq):+.5f}')" \
      "$(stat -c %s "$work/$name.heic")" "$(ssim "$work/$name.png" "$work/$name.heic.png")" \
      "$jpeg_size" "$jpeg_ssim" "$setting")
    echo "$line"
    echo "$line" >> "$bench_dir/out/results.tsv"
  done
done
