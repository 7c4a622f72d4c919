#!/usr/bin/env bash
# Single engines side by side with ours, in interleaved pairs (bench/pairs.py, medians), on all
# cores and on two (`taskset -c 0,1` for both sides), everything niced:
#   batch of 24 PNG photos to JPG   vs xargs -P$(nproc) vips copy     goal: at most 1.05
#   30 s 1080p clip to MP4, compress vs ffmpeg, same x264 settings    goal: at most 1.02
# KELVO and STALL name other builds of the program and of the batch harness (to compare with a
# build from before a change). The figures are noisy: the machine is shared.
#   bench/side_by_side.sh [ROW...]   rows: batch video
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
stall="${STALL:-$bench_dir/../build/bench/batch/main_thread_stall_bench}"
runs="${PAIR_RUNS:-5}"
pairs() { nice python3 "$bench_dir/pairs.py" "$@" "$runs"; }
two="taskset -c 0,1"
rows=("$@")
[ ${#rows[@]} -gt 0 ] || rows=(batch video)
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
