#!/usr/bin/env bash
# Which encoder a WebM gets: our MP4's x264 (quality 18, preset medium) against AV1 (SVT-AV1)
# and VP9 (libvpx, constant quality, row threading) at a few settings, all on every core, on
# clips of three sorts: a 10-second 1080p moving picture with heavy grain, the same without
# grain, and camera footage (tests/data/video), each kept as stored (no turn applied). Prints the time, size and SSIM against the
# source of each (luma, the two chroma planes and all); the goal is an SSIM within 0.005 of
# the MP4's in at most 1.5 times its time.
#
# SSIM is taken frame by frame on the decoded pictures, every frame kept as it is (fps_mode
# passthrough, when encoding too): pairing frames by their times instead pairs wrong ones
# where WebM's millisecond clock rounds a frame's time across its neighbour's, and ffmpeg's
# default constant-rate output repeats or drops a frame there, which on grain alone costs
# 0.01 to 0.03 of SSIM that no encoder setting wins back.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
data="$bench_dir/../tests/data/video"
work="${1:-$bench_dir/out/webm}"
mkdir -p "$work"
quiet="-nostdin -hide_banner -loglevel error -y"
[ -f "$work/grain.mov" ] || ffmpeg $quiet -f lavfi -i "testsrc2=size=1920x1080:rate=30:duration=10" \
  -vf "noise=alls=6:allf=t" -c:v libx264 -preset fast -crf 20 -pix_fmt yuv420p "$work/grain.mov"
[ -f "$work/clean.mov" ] || ffmpeg $quiet -f lavfi -i "testsrc2=size=1920x1080:rate=30:duration=10" \
  -c:v libx264 -preset fast -crf 20 -pix_fmt yuv420p "$work/clean.mov"

ssim() {  # OUTPUT SOURCE: "Y:… U:… V:… All:…" over every frame, paired by their order
  local size pipes
  size=$(ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of default=nw=1:nk=1 "$2" |
    head -2 | paste -sd x)
  pipes=$(mktemp -d)
  mkfifo "$pipes/made" "$pipes/source"
  ffmpeg $quiet -noautorotate -i "$1" -fps_mode passthrough -f rawvideo -pix_fmt yuv420p "$pipes/made" &
  ffmpeg $quiet -noautorotate -i "$2" -fps_mode passthrough -f rawvideo -pix_fmt yuv420p "$pipes/source" &
  ffmpeg -nostdin -hide_banner -f rawvideo -pix_fmt yuv420p -s "$size" -i "$pipes/made" \
    -f rawvideo -pix_fmt yuv420p -s "$size" -i "$pipes/source" -lavfi "[0:v][1:v]ssim" -f null - 2>&1 |
    grep -o "Y:[0-9.]*.*All:[0-9.]*" | sed 's/ ([0-9.inf]*)//g' | tail -1
  wait
  rm -rf "$pipes"
}

measure() {  # SOURCE NAME OUTPUT ENCODER-ARGUMENTS...
  local source="$1" name="$2" output="$3"
  shift 3
  local start end
  start=$(date +%s.%N)
  SVT_LOG=0 ffmpeg $quiet -noautorotate -i "$source" -an -fps_mode passthrough "$@" "$output"
  end=$(date +%s.%N)
  printf '%s\t%s\t%.2f s\t%d bytes\t%s\n' "$(basename "$source")" "$name" "$(echo "$end - $start" | bc)" \
    "$(stat -c %s "$output")" "$(ssim "$output" "$source")"
}

av1_settings=("24 8" "20 8" "16 8" "20 7" "12 8")
for source in "$work/grain.mov" "$work/clean.mov" "$data/pymediainfo_sample.mp4" \
  "$data/moviepy_big_buck_bunny_432_433.webm" "$data/jsonize_iphone_rotated.mov"; do
  measure "$source" "x264 crf 18 medium (our MP4)" "$work/x264.mp4" -c:v libx264 -crf 18 -preset medium \
    -pix_fmt yuv420p
  for setting in "${av1_settings[@]}"; do
    read -r crf preset <<<"$setting"
    measure "$source" "av1 crf $crf preset $preset" "$work/av1.webm" -c:v libsvtav1 -crf "$crf" \
      -preset "$preset" -pix_fmt yuv420p
  done
  measure "$source" "vp9 crf 24 cpu-used 5" "$work/vp9.webm" -c:v libvpx-vp9 -crf 24 -b:v 0 -row-mt 1 \
    -cpu-used 5 -deadline good -threads "$(nproc)" -pix_fmt yuv420p
done
