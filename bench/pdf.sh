#!/usr/bin/env bash
# PDF conversions against Poppler's own tools on the same files:
#   100 text pages to PNG pages   vs pdftoppm -r 144 -png          goal: ratio at most 1.0
#   100 text pages to TXT         vs pdftotext                     goal: ratio at most 1.2
#   10-page scan to TXT           vs pdftoppm -r 144, then tesseract per page  goal: at most 1.0
# and the peak memory of PNG exports of 10, 100 and 3000 pages (goal: flat, within 20%).
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
work="$out/pdf"
mkdir -p "$work"

for pages in 10 100 3000; do
  [ -f "$work/text$pages.pdf" ] || python3 "$bench_dir/make_pdf.py" text "$pages" "$work/text$pages.pdf"
done
if [ ! -f "$work/scan.pdf" ]; then
  sentence="Kelvo converts every selected file on this machine and writes each result beside its source."
  pictures=()
  for page in $(seq 1 10); do
    text="Page $page. $(printf "$sentence %.0s" $(seq 1 30))"
    vips text "$work/t.v" "$text" --width 1100 --dpi 150
    vips invert "$work/t.v" "$work/i.v"
    vips embed "$work/i.v" "$work/e.v" 80 80 1275 1650 --extend white
    vips rawsave "$work/e.v" "$work/scan$page.raw"
    pictures+=("$work/scan$page.raw" 1275 1650)
  done
  python3 "$bench_dir/make_pdf.py" scan "$work/scan.pdf" "${pictures[@]}"
  rm -f "$work"/*.v "$work"/scan*.raw
fi

clean="rm -rf '$work/text100 pages'* '$work'/text100*.txt '$work'/scan*.txt '$work/peer'; mkdir -p '$work/peer'"

BENCH_RUNS="${BENCH_RUNS_PNG:-3}" compare "pdf 100 pages to png" "$clean" \
  "'$kelvo' --convert-test '$work/text100.pdf' png" \
  "pdftoppm -r 144 -png '$work/text100.pdf' '$work/peer/page'"
# The peer's pages of the last run are still there; make ours once more beside them.
"$kelvo" --convert-test "$work/text100.pdf" png >/dev/null
ours_size=$(du -sb "$work/text100 pages" | cut -f1)
peer_size=$(du -sb "$work/peer" | cut -f1)
line="pdf 100 pages to png: file sizes	ours $((ours_size / 1024)) KiB	peer $((peer_size / 1024)) KiB"
echo "$line"; echo "$line" >> "$out/results.tsv"

compare "pdf 100 pages to txt" "$clean" \
  "'$kelvo' --convert-test '$work/text100.pdf' txt" \
  "pdftotext '$work/text100.pdf' '$work/peer/text.txt'"

# Tesseract's OpenMP threads spin at every barrier; on a machine busy with other work that
# makes each page take minutes, in our process and in the peer alike. One thread each (set
# before the programs start, as libgomp reads it only then) measures the work itself.
OMP_THREAD_LIMIT="${OMP_THREAD_LIMIT:-1}" BENCH_RUNS="${BENCH_RUNS_SCAN:-3}" \
  compare "pdf 10-page scan to txt" "$clean" \
  "'$kelvo' --convert-test '$work/scan.pdf' txt" \
  "bash -c 'pdftoppm -r 144 -png \"$work/scan.pdf\" \"$work/peer/p\" && for f in \"$work\"/peer/p-*.png; do tesseract \"\$f\" \"\${f%.png}\" >/dev/null 2>&1; done'"

# Peak resident memory of one PNG export: pages are written one at a time, so it stays flat.
peak_kib() {
  rm -rf "$work/text$1 pages"*
  /usr/bin/time -f "%M" "$kelvo" --convert-test "$work/text$1.pdf" png 2>&1 >/dev/null | tail -1
}
p10=$(peak_kib 10); p100=$(peak_kib 100); p3000=$(peak_kib 3000)
rm -rf "$work/text"*" pages"*
line="pdf png export peak memory	10 pages $((p10 / 1024)) MiB	100 pages $((p100 / 1024)) MiB	3000 pages $((p3000 / 1024)) MiB	ratio 100/10 $(python3 -c "print(f'{$p100/$p10:.3f}')")	ratio 3000/10 $(python3 -c "print(f'{$p3000/$p10:.3f}')")"
echo "$line"; echo "$line" >> "$out/results.tsv"
