#!/usr/bin/env bash
# Parallel PDF pages and the sizes of HEIC, PNG and GIF outputs, in interleaved pairs
# (bench/pairs.py) on all cores and on two (`taskset -c 0,1` for both sides):
#   100 text pages to PNG   vs mutool draw -r 144   goal: at most 0.5 on all cores, 1.0 on two
#   20 photo pages to PNG   vs mutool draw -r 144   goal: at most 1.0 on two cores
#   24 MP photo to PNG      vs ImageMagick convert  goal: size within 1.1, time within 1.2 of before
#   24 MP photo to HEIC     size against the JPEG at 0.92 of the same photo
#   30 s clip to GIF        vs ffmpeg palettegen/paletteuse: faster; size and SSIM reported
#   1x1 PNG to JPG          vs vips copy            goal: at most 1.2 (start cost)
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
data="$bench_dir/../tests/data"
magick=/usr/bin/convert  # ImageMagick itself, not a wrapper earlier on PATH
runs="${PAIR_RUNS:-5}"
pairs() { python3 "$bench_dir/pairs.py" "$@" "$runs"; }
two="taskset -c 0,1"

pdf="$out/pdf"
mkdir -p "$pdf"
[ -f "$pdf/text100.pdf" ] || python3 "$bench_dir/make_pdf.py" text 100 "$pdf/text100.pdf"
if [ ! -f "$pdf/photo20.pdf" ]; then
  # Twenty pages, each a 2520 x 1680 JPEG photo made from the test photos.
  pictures=()
  for page in $(seq 1 20); do
    vips resize "$data/images/exif-orientation_Landscape_$(((page - 1) % 8 + 1)).jpg" \
      "$pdf/photo$page.jpg[Q=88,strip]" 1.4
    pictures+=("$pdf/photo$page.jpg" "$(vipsheader -f width "$pdf/photo$page.jpg")"
      "$(vipsheader -f height "$pdf/photo$page.jpg")")
  done
  python3 "$bench_dir/make_pdf.py" photo "$pdf/photo20.pdf" "${pictures[@]}"
  rm -f "$pdf"/photo*.jpg
fi
for doc in text100 photo20; do
  clean="rm -rf '$pdf/$doc pages'* '$pdf/mutool'; mkdir -p '$pdf/mutool'"
  ours="'$kelvo' --convert-test '$pdf/$doc.pdf' png"
  peer="mutool draw -q -r 144 -o '$pdf/mutool/page-%d.png' '$pdf/$doc.pdf'"
  pairs "pdf $doc to png, all cores" "$clean" "$ours" "$peer"
  pairs "pdf $doc to png, 2 cores" "$clean" "$two $ours" "$two $peer"
done

image="$out/image"
mkdir -p "$image"
photo="$image/photo.jpg"
if [ ! -f "$photo" ]; then
  # 6000 x 4000 from a real photo, with grain so that it compresses like one.
  vips resize "$data/images/exif-orientation_Landscape_1.jpg" "$image/scaled.v" 3.3334
  vips gaussnoise "$image/noise.v" 6000 4000 --sigma 6
  vips add "$image/scaled.v" "$image/noise.v" "$image/grainy.v"
  vips extract_area "$image/grainy.v" "$photo[Q=90]" 0 0 6000 4000
  rm -f "$image"/*.v
fi
clean="rm -f '$image/photo.png' '$image'/photo\ *.png '$image/photo.heic' '$image/peer.png'"
pairs "image 24 MP to png vs ImageMagick, all cores" "$clean" \
  "'$kelvo' --convert-test '$photo' png" "$magick '$photo' '$image/peer.png'"
pairs "image 24 MP to png vs ImageMagick, 2 cores" "$clean" \
  "$two '$kelvo' --convert-test '$photo' png" "$two $magick '$photo' '$image/peer.png'"
eval "$clean"
"$kelvo" --convert-test "$photo" png >/dev/null
"$kelvo" --convert-test "$photo" heic >/dev/null
$magick "$photo" "$image/peer.png"
vips copy "$photo" "$image/unfiltered.png"
vips copy "$photo" "$image/same.jpg[Q=92,strip]"
line=$(printf 'image sizes\tpng %d (ImageMagick %d, unfiltered %d)\theic %d (JPEG at 0.92 %d)' \
  "$(stat -c %s "$image/photo.png")" "$(stat -c %s "$image/peer.png")" \
  "$(stat -c %s "$image/unfiltered.png")" "$(stat -c %s "$image/photo.heic")" \
  "$(stat -c %s "$image/same.jpg")")
echo "$line"; echo "$line" >> "$out/results.tsv"

video="$out/video"
mkdir -p "$video"
clip="$video/clip.mov"
make_clip "$clip"
sample='select=not(mod(n\,3)),setpts=N/10/TB,scale=480:270:flags=bicubic'
clean="rm -f '$video'/clip*.gif '$video/peer.gif'"
ours="'$kelvo' --convert-test '$clip' gif"
peer="ffmpeg -nostdin -loglevel error -y -i 'file:$clip' -t 30 -filter_complex '$sample,split[a][b];[a]palettegen[p];[b][p]paletteuse' -loop 0 'file:$video/peer.gif'"
pairs "video gif vs palettegen, all cores" "$clean" "$ours" "$peer"
pairs "video gif vs palettegen, 2 cores" "$clean" "$two $ours" "$two $peer"

start="$out/start"
mkdir -p "$start"
vips black "$start/one.png" 1 1
clean="rm -f '$start/one.jpg' '$start/peer.jpg'"
pairs "start 1x1 png to jpg vs vips copy" "$clean" \
  "'$kelvo' --convert-test '$start/one.png' jpg" "vips copy '$start/one.png' '$start/peer.jpg'"
