#!/usr/bin/env bash
# Big tables: Word documents holding one table of 100,000 cells (10,000 rows of 10 with a
# header row, and 1,000 rows of 100) printed to PDF, and one of 1,000,000 cells, which is
# refused. Goals: 100,000 cells in under 10 s, the refusal in under 5 s; peak memory printed.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
work="$out/tables"
mkdir -p "$work"

make_table() {  # make_table FILE ROWS COLUMNS
  [ -f "$1" ] && return
  python3 - "$@" <<'PY'
import sys, zipfile
path, rows, columns = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
w = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
cell = "<w:tc><w:p><w:r><w:t>{}</w:t></w:r></w:p></w:tc>"
body = ['<w:tbl><w:tblPr><w:tblBorders><w:insideH w:val="single" w:sz="4"/>'
        '<w:insideV w:val="single" w:sz="4"/></w:tblBorders></w:tblPr>']
for r in range(rows):
    head = "<w:trPr><w:tblHeader/></w:trPr>" if r == 0 else ""
    body.append("<w:tr>" + head + "".join(cell.format(r * columns + c) for c in range(columns))
                + "</w:tr>")
body.append("</w:tbl><w:p><w:r><w:t>The end.</w:t></w:r></w:p>")
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.'
               'openxmlformats.org/package/2006/content-types"/>')
    z.writestr("word/document.xml", f"<w:document {w}><w:body>{''.join(body)}</w:body></w:document>")
PY
}

make_table "$work/long.docx" 10000 10
make_table "$work/wide.docx" 1000 100
make_table "$work/million.docx" 100000 10

time_one() {  # time_one NAME FILE: mean of three niced runs, and the peak memory of one
  local name="$1" file="$2" json="$out/${1// /_}.json"
  hyperfine --style none --runs "${BENCH_RUNS:-3}" --prepare "rm -f '${file%.docx}.pdf'" -i \
    --export-json "$json" "nice '$kelvo' --convert-test '$file' pdf" >/dev/null
  local kb
  kb="$({ /usr/bin/time -f "%M" nice "$kelvo" --convert-test "$file" pdf 2>&1 >/dev/null || true; } | tail -1)"
  rm -f "${file%.docx}.pdf"
  local line
  line="$(python3 -c "import json; r = json.load(open('$json'))['results'][0]; print(f\"$name\t{r['mean']:.2f} s (min {r['min']:.2f}, max {r['max']:.2f})\tpeak $((kb / 1024)) MB\")")"
  echo -e "$line"
  echo -e "$line" >>"$out/results.tsv"
}

time_one "table 10,000 x 10 docx to pdf" "$work/long.docx"
time_one "table 1,000 x 100 docx to pdf" "$work/wide.docx"
time_one "table 100,000 x 10 docx refused" "$work/million.docx"
