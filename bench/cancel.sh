#!/usr/bin/env bash
# Cancel: from the cancel call to the end of the run (every conversion thread joined, the
# pending outputs removed), for a 30-second 1080p clip to MP4 and to GIF and 100 text pages
# to PNG, cancelled a third of the way in; then the threads still busy 200 ms later.
# Goal: under 500 ms each, no thread busy afterwards.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
engine_bench="${ENGINE_BENCH:-$bench_dir/../build/bench/engine/engine_run_bench}"
work="$out/cancel"
mkdir -p "$work"
clip="$work/clip.mov"
make_clip "$clip"
[ -f "$work/text100.pdf" ] || python3 "$bench_dir/make_pdf.py" text 100 "$work/text100.pdf"

for round in 1 2 3; do
  for pin in "" "taskset -c 0,1"; do
    cores="all cores"
    [ -n "$pin" ] && cores="two cores"
    for run in "mp4 $clip" "gif $clip" "png $work/text100.pdf"; do
      set -- $run
      line="$($pin "$engine_bench" cancel "$1" "$2" 0.33 2>/dev/null) ($cores)"
      echo "$line"
      echo "cancel $line" >>"$out/results.tsv"
    done
  done
done
