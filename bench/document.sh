#!/usr/bin/env bash
# Document conversions: a 300-page plain-text file and a long Markdown file through the test
# mode, against LibreOffice headless to PDF and pandoc to HTML. Goal: at least 10 times faster
# than LibreOffice. Also prints the peak memory of one run of each.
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

rm -f "$work"/book*.pdf "$work"/guide*.pdf "$work"/guide*.html "$work"/letter*.pdf
peak "ours txt to pdf" "'$kelvo' --convert-test '$text' pdf"
peak "LibreOffice txt to pdf" "$soffice_pdf '$text'"
peak "ours md to pdf" "'$kelvo' --convert-test '$markdown' pdf"
rm -f "$work"/book*.pdf "$work"/guide*.pdf "$work"/peer/*
