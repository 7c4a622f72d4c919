#!/usr/bin/env bash
# The main thread while the wheel converts a batch: the longest time it went without serving
# its event loop, for images, PDF files, videos and sound files. A frame is 16.7 ms.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$bench_dir/../build"
kelvo="$build/app/kelvo-convert"
stall="$build/bench/batch/main_thread_stall_bench"
work="$bench_dir/out/batch"
rm -rf "$work" && mkdir -p "$work"/{image,pdf,video,audio}

for i in $(seq 1 150); do
  ffmpeg -nostdin -v error -f lavfi -i "testsrc=size=640x480" -frames:v 1 "$work/image/photo-$i.png"
done
for i in $(seq 151 200); do echo "not an image" > "$work/image/photo-$i.png"; done
for i in $(seq 1 20); do
  ffmpeg -nostdin -v error -f lavfi -i "sine=frequency=$((200 + i * 10)):duration=5" "$work/audio/tone-$i.wav"
done
for i in $(seq 1 5); do
  ffmpeg -nostdin -v error -f lavfi -i "testsrc=size=640x360:rate=30:duration=3" -f lavfi \
    -i "sine=duration=3" -pix_fmt yuv420p -c:v libx264 -c:a aac "$work/video/clip-$i.mp4"
done
for i in $(seq 1 5); do
  seq 1 3000 | sed 's/^/A line of a long report, number /' > "$work/pdf/report-$i.txt"
  "$kelvo" --convert-test "$work/pdf/report-$i.txt" pdf >/dev/null
  rm "$work/pdf/report-$i.txt"
done

run() {
  local label="$1" option="$2"; shift 2
  printf '%-28s ' "$label" | tee -a "$bench_dir/out/results.tsv"
  "$stall" "$option" "$@" 2>/dev/null | tee -a "$bench_dir/out/results.tsv"
}
run "batch: 200 images to jpg" jpg "$work"/image/*.png
run "batch: 5 PDFs to png pages" png "$work"/pdf/*.pdf
run "batch: 5 PDFs to txt" txt "$work"/pdf/*.pdf
run "batch: 5 videos to gif" gif "$work"/video/*.mp4
run "batch: 5 videos to m4a" m4a "$work"/video/*.mp4
run "batch: 20 sounds to m4a" m4a "$work"/audio/*.wav
