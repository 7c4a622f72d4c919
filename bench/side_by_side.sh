#!/usr/bin/env bash
# Single engines side by side with ours, in interleaved pairs (bench/pairs.py, medians), on all
# cores and on two (`taskset -c 2,3` for both sides), everything niced; "all cores" are the
# cores the script may run on (`taskset -c 2-14 bench/side_by_side.sh` keeps cores 0 and 1 free):
#   batch of 24 PNG photos to JPG   vs xargs -P$(nproc) vips copy     goal: at most 1.05
#   12 MP JPEG to TIFF, with and without Exif  vs vips copy to LZW TIFF goal: at most 1.05
#   30 s 1080p clip to MP4, compress vs ffmpeg, same x264 settings    goal: at most 1.02
#   100 text pages, 20 photo pages to PNG  vs mutool draw -r 144 run over as many page ranges as
#                                  there are cores, side by side    goal: at most 0.9; sizes and
#                                  peak memory (100 MB for the text pages, 300 MB for the photos)
#   start: 1x1 PNG to JPG           vs vips copy                    goal: at most 1.1
#          a refused run            vs ffmpeg -version              goal: at most 0.3
#          QR code in a small PNG   vs vips copy of that picture    goal: at most 1.3
#          --open to its D-Bus call (bench/open_call.py)            goal: at most 10 ms
#   media: 30 s MKV to MP4 stream copy vs ffmpeg -c copy            goal: at most 1.05
#          3 min FLAC to MP3        vs ffmpeg -c:a libmp3lame -q:a 2 goal: at most 1.05
# KELVO and STALL name other builds of the program and of the batch harness (to compare with a
# build from before a change); BEFORE names one more program that the --open row times beside
# KELVO. The figures are noisy: the machine is shared.
#   bench/side_by_side.sh [ROW...]   rows: batch tiff video pdf start media
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
stall="${STALL:-$bench_dir/../build/bench/batch/main_thread_stall_bench}"
runs="${PAIR_RUNS:-5}"
pairs() { nice python3 "$bench_dir/pairs.py" "$@" "$runs"; }
two="taskset -c ${TWO_CORES:-2,3}"
rows=("$@")
[ ${#rows[@]} -gt 0 ] || rows=(batch tiff video pdf)
wanted() { [[ " ${rows[*]} " == *" $1 "* ]]; }

if wanted batch; then
  # 24 different 12 MP photos as PNG, made once from the batch photos.
  photos="$out/batch-photos"
  "$bench_dir/batch/make_photos.sh" "$bench_dir/../tests/data" "$photos" 24
  png="$out/batch-png"
  mkdir -p "$png/peer"
  for k in $(seq 0 23); do
    [ -f "$png/photo-$k.png" ] || vips copy "$photos/jpeg/photo-$k.jpg" "$png/photo-$k.png"
  done
  clean="rm -f '$png'/*.jpg '$png'/peer/*"
  ours="cd '$png' && '$stall' jpg *.png"
  peer="cd '$png' && ls *.png | sed 's/\\.png\$//' | xargs -P\$(nproc) -I{} vips copy {}.png 'peer/{}.jpg[Q=92]'"
  pairs "batch: 24 PNG to JPG, all cores" "$clean" "$ours" "$peer"
  pairs "batch: 24 PNG to JPG, 2 cores" "$clean" "$two sh -c \"$ours\"" "$two sh -c \"${peer//\$(nproc)/2}\""
fi

if wanted tiff; then
  # A 12 MP photo keeping its camera's Exif (libvips' resize carries the metadata over), and
  # one of the batch photos, which have none.
  work="$out/tiff"
  mkdir -p "$work"
  "$bench_dir/batch/make_photos.sh" "$bench_dir/../tests/data" "$out/batch-photos" 1
  [ -f "$work/exif.jpg" ] ||
    vips resize "$bench_dir/../tests/data/images/exif-orientation_Landscape_1.jpg" \
      "$work/exif.jpg[Q=90]" 2.5
  cp -n "$out/batch-photos/jpeg/photo-0.jpg" "$work/plain.jpg"
  tiff_runs="${TIFF_RUNS:-7}"
  for photo in exif plain; do
    clean="rm -f '$work'/*.tif"
    ours="'$kelvo' --convert-test '$work/$photo.jpg' tiff"
    peer="vips copy '$work/$photo.jpg' '$work/peer.tif[compression=lzw]'"
    runs="$tiff_runs" pairs "tiff: 12 MP JPEG ($photo) to TIFF, all cores" "$clean" "$ours" "$peer"
    runs="$tiff_runs" pairs "tiff: 12 MP JPEG ($photo) to TIFF, 2 cores" "$clean" "$two $ours" "$two $peer"
  done
fi

if wanted video; then
  work="$out/video"
  mkdir -p "$work"
  clip="$work/clip.mov"
  make_clip "$clip"
  quiet="-nostdin -hide_banner -loglevel error -y"
  clean="rm -f '$work'/clip*.mp4 '$work'/peer.mp4"
  mp4="ffmpeg $quiet -i 'file:$clip' -map 0:v -map 0:a -c:v libx264 -crf 18 -preset medium -pix_fmt yuv420p -c:a aac -b:a 256000 -movflags +faststart -f mp4 'file:$work/peer.mp4'"
  small="ffmpeg $quiet -i 'file:$clip' -map 0:v -map 0:a -vf scale=1280:720:flags=bicubic -c:v libx264 -crf 23 -preset medium -pix_fmt yuv420p -c:a aac -b:a 128000 -movflags +faststart -f mp4 'file:$work/peer.mp4'"
  video_runs="${VIDEO_RUNS:-3}"
  for cores in all two; do
    pin=""
    [ "$cores" = two ] && pin="$two"
    runs="$video_runs" pairs "video mp4, $cores cores" "$clean" "$pin '$kelvo' --convert-test '$clip' mp4" "$pin $mp4"
    runs="$video_runs" pairs "video compress, $cores cores" "$clean" "$pin '$kelvo' --convert-test '$clip' compress" "$pin $small"
  done
fi

# ranges PDF PAGES CORES OUTDIR: mutool over CORES page ranges at once, one process a range.
ranges() {
  local pdf="$1" pages="$2" cores="$3" dir="$4" each
  each=$(((pages + cores - 1) / cores))
  local commands=""
  for first in $(seq 1 "$each" "$pages"); do
    local last=$((first + each - 1))
    [ "$last" -gt "$pages" ] && last="$pages"
    commands+="mutool draw -q -r 144 -o '$dir/page-%d.png' '$pdf' $first-$last & "
  done
  echo "${commands}wait"
}

if wanted pdf; then
  pdf="$out/pdf"
  mkdir -p "$pdf"
  data="$bench_dir/../tests/data"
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
  for doc in text100:100 photo20:20; do
    name="${doc%%:*}" pages="${doc##*:}"
    clean="rm -rf '$pdf/$name pages'* '$pdf/mutool'; mkdir -p '$pdf/mutool'"
    ours="'$kelvo' --convert-test '$pdf/$name.pdf' png"
    pairs "pdf $name to png, all cores" "$clean" "$ours" "sh -c \"$(ranges "$pdf/$name.pdf" "$pages" "$(nproc)" "$pdf/mutool")\""
    pairs "pdf $name to png, 2 cores" "$clean" "$two $ours" "$two sh -c \"$(ranges "$pdf/$name.pdf" "$pages" 2 "$pdf/mutool")\""
    # Sizes and peak memory (the largest resident set of one process; mutool a range at a time).
    eval "$clean"
    ours_peak=$(/usr/bin/time -f %M "$kelvo" --convert-test "$pdf/$name.pdf" png 2>&1 >/dev/null | tail -1)
    peer_peak=$(/usr/bin/time -f %M mutool draw -q -r 144 -o "$pdf/mutool/page-%d.png" "$pdf/$name.pdf" 2>&1 | tail -1)
    ours_size=$(du -cb "$pdf/$name pages"/*.png | tail -1 | cut -f1)
    peer_size=$(du -cb "$pdf"/mutool/*.png | tail -1 | cut -f1)
    line=$(printf 'pdf %s to png, sizes and memory\tours %d bytes, peak %d MB\tmutool %d bytes, peak %d MB\tsize ratio %.3f' \
      "$name" "$ours_size" "$((ours_peak / 1024))" "$peer_size" "$((peer_peak / 1024))" \
      "$(python3 -c "print($ours_size / $peer_size)")")
    echo "$line"
    echo "$line" >>"$out/results.tsv"
    eval "$clean"
  done
fi

if wanted start; then
  work="$out/start"
  mkdir -p "$work"
  python3 - "$work/pixel.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
header = struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                              chunk(b"IDAT", zlib.compress(b"\x00\xff\x00\x00")) + chunk(b"IEND", b""))
PY
  # A QR code of 2 KB, 270 x 270 pixels, from the test data.
  cp "$bench_dir/../tests/data/qr/zxing_qrcode-2_1.png" "$work/code.png"
  clean="rm -f '$work'/pixel.jpg '$work'/peer.jpg '$work'/code-copy.png"
  start_runs="${START_RUNS:-20}"
  for cores in all two; do
    pin=""
    [ "$cores" = two ] && pin="$two"
    runs="$start_runs" pairs "1x1 png to jpg, $cores cores" "$clean" \
      "$pin '$kelvo' --convert-test '$work/pixel.png' jpg" "$pin vips copy '$work/pixel.png' '$work/peer.jpg'"
    runs="$start_runs" pairs "refused run, $cores cores" true \
      "$pin '$kelvo' --convert-test '$work/missing.png' jpg || true" "$pin ffmpeg -version"
    runs="$start_runs" pairs "qr code in a small png, $cores cores" "$clean" \
      "$pin '$kelvo' --convert-test '$work/code.png' qr" "$pin vips copy '$work/code.png' '$work/code-copy.png'"
  done
  nice python3 "$bench_dir/open_call.py" "${ANSWER:-$bench_dir/../build/bench/open/open_answer_bench}" \
    "$kelvo" "${BEFORE:-}" "$start_runs"
fi

if wanted media; then
  work="$out/formats"
  mkdir -p "$work"
  quiet="-nostdin -hide_banner -loglevel error -y"
  make_clip "$work/clip.mov"
  [ -f "$work/clip.mkv" ] || ffmpeg $quiet -i "$work/clip.mov" -c copy "$work/clip.mkv"
  [ -f "$work/song.wav" ] || ffmpeg $quiet -f lavfi -i "anoisesrc=color=pink:amplitude=0.3:duration=180" \
    -af "lowpass=f=9000" -ac 2 -ar 44100 -c:a pcm_s16le "$work/song.wav"
  [ -f "$work/song.flac" ] || ffmpeg $quiet -i "$work/song.wav" -c:a flac "$work/song.flac"
  for cores in all two; do
    pin=""
    [ "$cores" = two ] && pin="$two"
    pairs "mkv to mp4 stream copy, $cores cores" "rm -f '$work'/clip\ *.mp4 '$work'/clip.mp4 '$work'/peer.mp4" \
      "$pin '$kelvo' --convert-test '$work/clip.mkv' mp4" \
      "$pin ffmpeg $quiet -i 'file:$work/clip.mkv' -map 0 -c copy -movflags +faststart -f mp4 'file:$work/peer.mp4'"
    pairs "flac to mp3, $cores cores" "rm -f '$work'/song.mp3 '$work'/peer.mp3" \
      "$pin '$kelvo' --convert-test '$work/song.flac' mp3" \
      "$pin ffmpeg $quiet -i 'file:$work/song.flac' -map 0:a -c:a libmp3lame -q:a 2 -f mp3 'file:$work/peer.mp3'"
  done
fi
