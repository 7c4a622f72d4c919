#!/usr/bin/env bash
# Which encoder a WebM gets: our MP4's x264 (quality 18, preset medium) against VP9 (libvpx,
# constant quality, row threading) and AV1 (SVT-AV1) at a few settings, all on every core, on
# a 10-second 1080p clip with grain. Prints the time, size and SSIM against the source of each;
# the goal is SSIM within 0.005 of the MP4's in at most 1.5 times its time.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="${1:-$bench_dir/out/webm}"
mkdir -p "$work"
clip="$work/clip.mov"
[ -f "$clip" ] || ffmpeg -nostdin -v error -y -f lavfi -i "testsrc2=size=1920x1080:rate=30:duration=10" \
  -vf "noise=alls=6:allf=t" -c:v libx264 -preset fast -crf 20 -pix_fmt yuv420p "$clip"
quiet="-nostdin -hide_banner -loglevel error -y"
measure() {  # NAME OUTPUT ENCODER-ARGUMENTS...
  local name="$1" output="$2"
  shift 2
  local start end
  start=$(date +%s.%N)
  ffmpeg $quiet -i "$clip" -an "$@" "$output"
  end=$(date +%s.%N)
  local ssim
  ssim=$(ffmpeg -nostdin -hide_banner -i "$output" -i "$clip" -lavfi "[0:v][1:v]ssim" -f null - 2>&1 |
    sed -n 's/.*All:\([0-9.]*\).*/\1/p' | tail -1)
  printf '%s\t%.2f s\t%d bytes\tSSIM %s\n' "$name" "$(echo "$end - $start" | bc)" "$(stat -c %s "$output")" "$ssim"
}
measure "x264 crf 18 medium (our MP4)" "$work/x264.mp4" -c:v libx264 -crf 18 -preset medium -pix_fmt yuv420p
vp9_settings=("32 5" "24 5" "32 8")
av1_settings=("30 10" "24 10" "30 8")
for setting in "${vp9_settings[@]}"; do
  read -r crf speed <<<"$setting"
  measure "vp9 crf $crf cpu-used $speed" "$work/vp9-$crf-$speed.webm" -c:v libvpx-vp9 -crf "$crf" -b:v 0 \
    -row-mt 1 -cpu-used "$speed" -deadline good -threads "$(nproc)" -pix_fmt yuv420p
done
for setting in "${av1_settings[@]}"; do
  read -r crf preset <<<"$setting"
  measure "av1 crf $crf preset $preset" "$work/av1-$crf-$preset.webm" -c:v libsvtav1 -crf "$crf" \
    -preset "$preset" -pix_fmt yuv420p
done
