#!/usr/bin/env bash
# Side-by-side renders: each document given (default: the documents under tests/data and the
# 50-page report of document.sh) printed to PDF by LibreOffice and by us, every page drawn
# at 40 dpi, LibreOffice's page on the left and ours on the right, into
# bench/out/renders/<name>-<extension>-<page>.png, with the page counts of both in index.txt.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
out="$bench_dir/out/renders"
rm -rf "$out"
mkdir -p "$out/ours" "$out/peer" "$out/work"
profile="file://$bench_dir/out/document/lo-profile"
if [ "$#" -eq 0 ]; then
  set -- "$bench_dir"/../tests/data/documents/*.{docx,doc,odt,rtf,html}
  [ -f "$bench_dir/out/document/report.docx" ] && set -- "$@" "$bench_dir/out/document/report.docx"
fi
for document in "$@"; do
  name="$(basename "$document")"
  stem="${name%.*}-${name##*.}"  # report.docx and report.odt side by side
  cp "$document" "$out/work/$name"
  if [[ "$name" == *.html ]]; then
    # The pictures an HTML page shows lie beside it.
    find "$(dirname "$document")" -maxdepth 1 -type f \( -name '*.png' -o -name '*.jpg' -o -name '*.gif' \) \
      -exec cp {} "$out/work/" \;
  fi
  soffice -env:UserInstallation="$profile" --headless --convert-to pdf --outdir "$out/peer" \
    "$out/work/$name" >/dev/null 2>&1 || true
  if [ -f "$out/peer/${name%.*}.pdf" ]; then mv "$out/peer/${name%.*}.pdf" "$out/peer/$stem.pdf"; fi
  made="$("$kelvo" --convert-test "$out/work/$name" pdf 2>&1 | sed -n 's/^made: //p' || true)"
  if [ -n "$made" ]; then mv "$made" "$out/ours/$stem.pdf"; fi
  for side in peer ours; do
    if [ -f "$out/$side/$stem.pdf" ]; then
      pdftoppm -r 40 -png "$out/$side/$stem.pdf" "$out/$side/$stem"
    fi
  done
  pages_of() { [ -f "$1" ] && pdfinfo "$1" | awk '/^Pages:/ {print $2}' || echo 0; }
  peer_pages="$(pages_of "$out/peer/$stem.pdf")"
  our_pages="$(pages_of "$out/ours/$stem.pdf")"
  echo "$name: LibreOffice $peer_pages pages, ours $our_pages" | tee -a "$out/index.txt"
  count=$(( peer_pages > our_pages ? peer_pages : our_pages ))
  for ((page = 1; page <= count && page <= 6; page++)); do
    sides=()
    for side in peer ours; do
      picture="$(ls "$out/$side/$stem"-*"$page".png 2>/dev/null | grep -E -- "-0*$page\.png$" | head -1 || true)"
      if [ -z "$picture" ]; then
        picture="$out/work/blank.png"
        convert -size 331x468 xc:white "$picture"
      fi
      sides+=("$picture")
    done
    convert "${sides[0]}" "${sides[1]}" -bordercolor grey -border 2 +append "$out/$stem-$page.png"
  done
done
