#!/usr/bin/env bash
# Document conversions: a 300-page plain-text file, a long Markdown file and an EPUB book made
# of it through the test mode, against LibreOffice headless to PDF and pandoc to HTML. Goal: at least 10 times faster
# than LibreOffice. Also prints the peak memory of one run of each.
# Then a 50-page report (headings, tables, pictures, footnotes, a header and footer with page
# numbers) that LibreOffice made as DOCX and ODT, printed to PDF by us and by LibreOffice, on
# all cores and on two (taskset -c 0,1). Goal: at most 0.2 of LibreOffice's time and at most
# its peak memory. Last a 250-page contract with landscape sections (python-docx), goal at
# most 0.5 of LibreOffice's time.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
for peer in soffice pandoc; do
  if ! command -v "$peer" >/dev/null; then
    echo "document benchmark skipped: $peer is not installed (apt-get install pandoc libreoffice-writer-nogui)"
    exit 0
  fi
done
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
work="$out/document"
mkdir -p "$work/peer"
text="$work/book.txt"
markdown="$work/guide.md"
letter="$work/letter.txt"

# 300 A4 pages at 11 points are about 16,800 lines short enough not to wrap.
if [ ! -f "$text" ]; then
  python3 - "$text" <<'PY'
import random, sys
words = "the quick brown fox jumps over a lazy dog while seven tired owls watch".split()
pick = random.Random(7).choice
with open(sys.argv[1], "w") as out:
    for _ in range(16800):
        line = ""
        while len(line) < 60:
            line += pick(words) + " "
        out.write(line.rstrip() + "\n")
PY
fi
# A long Markdown file: headings, lists, emphasis, code, links and tables, 4,000 blocks.
if [ ! -f "$markdown" ]; then
  python3 - "$markdown" <<'PY'
import sys
with open(sys.argv[1], "w") as out:
    for part in range(1, 401):
        out.write(f"# Part {part}\n\nSome *emphasised* and **strong** words with `code` and a "
                  f"[link](https://example.org/{part}).\n\n")
        out.write("## Steps\n\n1. first step\n2. second step\n   - a detail\n\n")
        out.write("> A quoted remark that runs on for a while to fill the line.\n\n")
        out.write("```\nfor i in range(3):\n    print(i)\n```\n\n")
        out.write("| name | value |\n|---|---|\n| one | 1 |\n| two | 2 |\n\n")
PY
fi

# A one-page letter, the everyday case.
if [ ! -f "$letter" ]; then
  python3 - "$letter" <<'PY'
import sys
with open(sys.argv[1], "w") as out:
    out.write("Dear reader,\n\n" + "This is a short letter of a few lines.\n" * 20 + "\nRegards\n")
PY
fi

# LibreOffice keeps its profile here, so that it never touches the user's own.
profile="file://$work/lo-profile"
soffice_pdf="soffice -env:UserInstallation=$profile --headless --convert-to pdf --outdir '$work/peer'"

peak() {
  /usr/bin/time -f "%M" bash -c "$2" 2>&1 >/dev/null | tail -1 | awk -v n="$1" '{printf "%s\tpeak %.0f MB\n", n, $1 / 1024}'
}

compare "document txt 1 page to pdf vs LibreOffice" "rm -f '$work'/letter*.pdf '$work'/peer/*" \
  "'$kelvo' --convert-test '$letter' pdf" "$soffice_pdf '$letter'"
compare "document txt 300 pages to pdf vs LibreOffice" "rm -f '$work'/book*.pdf '$work'/peer/*" \
  "'$kelvo' --convert-test '$text' pdf" "$soffice_pdf '$text'"
compare "document md to pdf vs LibreOffice txt to pdf" "rm -f '$work'/guide*.pdf '$work'/peer/*" \
  "'$kelvo' --convert-test '$markdown' pdf" "$soffice_pdf '$text'"
compare "document md to pdf vs pandoc md to html" "rm -f '$work'/guide*.pdf '$work'/peer/*" \
  "'$kelvo' --convert-test '$markdown' pdf" "pandoc -f markdown -t html -o '$work/peer/guide.html' '$markdown'"
compare "document md to html vs pandoc md to html" "rm -f '$work'/guide*.html '$work'/peer/*" \
  "'$kelvo' --convert-test '$markdown' html" "pandoc -f markdown -t html -o '$work/peer/guide.html' '$markdown'"

# An EPUB book made once by pandoc from the long Markdown file, its 400 parts as chapters, in
# a folder of its own so that its outputs take their plain names.
book="$work/epub/guide.epub"
if [ ! -f "$book" ]; then
  mkdir -p "$work/epub"
  pandoc --epub-chapter-level=1 --metadata title=Guide -o "$book" "$markdown"
fi
compare "document epub to pdf vs pandoc epub to html" "rm -f '$work'/epub/guide.pdf '$work'/peer/*" \
  "'$kelvo' --convert-test '$book' pdf" "pandoc -f epub -t html -o '$work/peer/guide.html' '$book'"
compare "document epub to md vs pandoc epub to gfm" "rm -f '$work'/epub/guide.md '$work'/peer/*" \
  "'$kelvo' --convert-test '$book' md" "pandoc -f epub -t gfm -o '$work/peer/guide.md' '$book'"
rm -f "$work"/epub/guide.pdf "$work"/epub/guide.md

rm -f "$work"/book*.pdf "$work"/guide*.pdf "$work"/guide*.html "$work"/letter*.pdf
peak "ours txt to pdf" "'$kelvo' --convert-test '$text' pdf"
peak "LibreOffice txt to pdf" "$soffice_pdf '$text'"
peak "ours md to pdf" "'$kelvo' --convert-test '$markdown' pdf"
rm -f "$work"/book*.pdf "$work"/guide*.pdf "$work"/peer/*

# The 50-page report, made once by make_report.py and LibreOffice; LibreOffice's HTML export
# of it too (its pictures as files beside it), which our reader takes with its tables and
# pictures whatever the Word and OpenDocument readers keep.
report="$work/report"
if [ ! -f "$report.docx" ] || [ ! -f "$report.odt" ] || [ ! -f "$work/html/report.html" ]; then
  python3 "$bench_dir/make_report.py" "$report.fodt" 38
  for format in docx odt; do
    soffice -env:UserInstallation="$profile" --headless --convert-to "$format" --outdir "$work" \
      "$report.fodt" >/dev/null 2>&1
  done
  soffice -env:UserInstallation="$profile" --headless --convert-to html --outdir "$work/html" \
    "$report.odt" >/dev/null 2>&1
  rm -f "$report.fodt"
fi
peak_kb() {
  /usr/bin/time -v bash -c "$1" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'
}
# Ours from each format against LibreOffice from the same one (from DOCX for the HTML).
for pair in docx:docx odt:odt html:docx; do
  format="${pair%%:*}" peer_format="${pair##*:}"
  ours_source="$report.$format"
  [ "$format" = html ] && ours_source="$work/html/report.html"
  clean="rm -f '$work'/report*.pdf '$work'/html/report*.pdf '$work'/peer/*"
  for cores in all two; do
    pin=""
    [ "$cores" = two ] && pin="taskset -c 0,1 "
    compare "document 50-page report $format to pdf vs LibreOffice $peer_format, $cores cores" \
      "$clean" "$pin'$kelvo' --convert-test '$ours_source' pdf" \
      "$pin$soffice_pdf '$report.$peer_format'"
  done
  eval "$clean"
  ours_kb="$(peak_kb "'$kelvo' --convert-test '$ours_source' pdf")"
  peer_kb="$(peak_kb "$soffice_pdf '$report.$peer_format'")"
  pages="$(pdfinfo "${ours_source%.*}.pdf" | awk '/^Pages:/ {print $2}')"
  peer_pages="$(pdfinfo "$work/peer/report.pdf" | awk '/^Pages:/ {print $2}')"
  line="document 50-page report $format to pdf vs LibreOffice $peer_format, peak memory\tours $((ours_kb / 1024)) MB ($pages pages)\tLibreOffice $((peer_kb / 1024)) MB ($peer_pages pages)\tratio $(python3 -c "print(f'{$ours_kb / $peer_kb:.3f}')")"
  echo -e "$line"
  echo -e "$line" >>"$out/results.tsv"
  eval "$clean"
done

# A 250-page contract whose schedules are landscape sections of their own (a wide table each),
# made once by make_contract.py (python-docx), printed by us and by LibreOffice on all cores
# and on two. Goal: at most 0.5 of LibreOffice's time, every section on its own paper.
contract="$work/contract.docx"
if [ ! -f "$contract" ]; then
  /usr/bin/python3 "$bench_dir/make_contract.py" "$contract" 360
fi
clean="rm -f '$work'/contract*.pdf '$work'/peer/*"
for cores in all two; do
  pin=""
  [ "$cores" = two ] && pin="taskset -c 0,1 "
  compare "document 250-page contract with landscape sections docx to pdf vs LibreOffice, $cores cores" \
    "$clean" "$pin'$kelvo' --convert-test '$contract' pdf" "$pin$soffice_pdf '$contract'"
done
eval "$clean"
"$kelvo" --convert-test "$contract" pdf >/dev/null
eval "$soffice_pdf '$contract'" >/dev/null 2>&1
for made in "$work/contract.pdf" "$work/peer/contract.pdf"; do
  echo -e "document 250-page contract pages by size\t$made\t$(pdfinfo -f 1 -l 9999 "$made" |
    awk '/^Page +[0-9]+ size:/ {printf "%.0fx%.0f\n", $4, $6}' | sort | uniq -c | tr -s ' \n' ' ')"
done
eval "$clean"
