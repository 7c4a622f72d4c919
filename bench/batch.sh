#!/usr/bin/env bash
# Batches through the wheel's own road (the controller's pick, driven by a harness):
# 1. the main thread while the wheel converts a batch: the longest time it went without
#    serving its event loop, for images, PDF files, videos, sound files and documents (a
#    frame is 16.7 ms; goal: under 16 ms after the first paint);
# 2. 50 different 12 MP photos, JPEG to PNG, JPEG to a smaller JPEG and HEIC to JPG, against
#    `xargs -P$(nproc) vips copy`, on all cores and on two (`taskset -c 0,1` for both sides).
#    Goal: at most 1.3 times.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
data="$bench_dir/../tests/data"
build="$bench_dir/../build"
kelvo="$build/app/kelvo-convert"
stall="$build/bench/batch/main_thread_stall_bench"
work="$bench_dir/out/batch"
rm -rf "$work" && mkdir -p "$work"/{image,pdf,video,audio,document}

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

# Documents of three kinds, each a few hundred lines, all offered PDF.
for i in $(seq 1 20); do
  case $((i % 3)) in
    0) seq 1 600 | sed "s/^/Line of report $i, number /" > "$work/document/report-$i.txt" ;;
    1) { echo "# Report $i"; for n in $(seq 1 150); do
           printf '\n## Part %s\n\nSome *emphasis* and a [link](#part-%s), number %s.\n' "$n" "$n" "$n"
         done; } > "$work/document/report-$i.md" ;;
    2) { echo "<html><body><h1>Report $i</h1>"; for n in $(seq 1 300); do
           echo "<p>Paragraph $n with <b>bold</b> and <i>italic</i> words.</p>"; done
         echo "</body></html>"; } > "$work/document/report-$i.html" ;;
  esac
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
run "batch: 20 documents to pdf" pdf "$work"/document/*

# Throughput: the photos are kept between runs (they take a minute or two to make).
photos="$out/batch-photos"
"$bench_dir/batch/make_photos.sh" "$data" "$photos" 50
peer="$work/peer"
mkdir -p "$peer"
export BENCH_RUNS="${BENCH_RUNS:-3}"
# ours OPTION FOLDER PIN EXTENSION and theirs FOLDER EXTENSION OUTPUT PIN: the commands, run in
# the folder; the peer saves with the quality ours uses (92 for formats, 55 for compress).
ours() { echo "cd $photos/$2 && $3 $stall $1 *.$4"; }
theirs() {
  echo "cd $photos/$1 && ls *.$2 | sed 's/\\.$2\$//' | $4 sh -c 'xargs -P\$(nproc) -I{} vips copy {}.$2 \"$peer/{}$3\"'"
}
for cores in all two; do
  pin=""
  [ "$cores" = two ] && pin="taskset -c 0,1"
  compare "batch: 50 JPEG to PNG, $cores cores" "rm -f $photos/jpeg/*.png $peer/*" \
    "$(ours png jpeg "$pin" jpg)" "$(theirs jpeg jpg .png "$pin")"
  compare "batch: 50 JPEG to small JPEG, $cores cores" "rm -f $photos/jpeg/*-small.jpg $peer/*" \
    "$(ours compress jpeg "$pin" jpg)" "$(theirs jpeg jpg '-small.jpg[Q=55]' "$pin")"
  compare "batch: 50 HEIC to JPG, $cores cores" "rm -f $photos/heic/*.jpg $peer/*" \
    "$(ours jpg heic "$pin" heic)" "$(theirs heic heic '.jpg[Q=92]' "$pin")"
done
rm -f "$photos"/jpeg/*.png "$photos"/jpeg/*-small.jpg "$photos"/heic/*.jpg
