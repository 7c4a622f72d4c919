#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and UBSan on) and runs
# them all at once, one core each, for a bounded time:
#   tests/fuzz/run.sh [seconds per target, default 600] [target ...]
# KELVO_FUZZ_JOBS=N runs at most N targets at a time (on a shared machine).
# Seeds: tests/fuzz/inputs/<target>/ (kept inputs, replayed by the ordinary test run) and the
# real documents of tests/data/documents. A fault is left as crash-*, leak-* or timeout-* in
# build-fuzz/findings/<target>/ and makes the script exit with status 1; once fixed, copy it
# into tests/fuzz/inputs/<target>/ so that it never comes back.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$here/../.."
build="$top/build-fuzz"
seconds="${1:-600}"
shift || true
"$top/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVO_FUZZ=ON >/dev/null
cmake --build "$build" --target all_fuzzers

# Seeds from the real documents the tests read.
documents="$top/tests/data/documents"
seed() {  # seed TARGET FILE...
  local dir="$build/seeds/$1"; shift
  mkdir -p "$dir"
  for file in "$@"; do [ -f "$file" ] && cp "$file" "$dir/"; done
  return 0
}
rm -rf "$build/seeds" "$build/unzipped" && mkdir -p "$build/unzipped"
for file in "$documents"/*.docx "$documents"/*.odt; do
  [ -f "$file" ] && unzip -o -q "$file" -d "$build/unzipped/$(basename "$file")" 2>/dev/null || true
done
seed rtf "$documents"/*.rtf
seed doc "$documents"/*.doc
seed zip "$documents"/*.docx "$documents"/*.odt "$documents"/*.epub
mkdir -p "$build/seeds/webarchive" "$build/seeds/docx" "$build/seeds/odt"
python3 - "$build/seeds/webarchive/page.webarchive" <<'PY'
import plistlib, sys
page = '<html><body><h1>Title</h1><p>Caf\xe9 <b>cr\xe8me</b></p></body></html>'.encode('cp1252')
archive = {'WebMainResource': {'WebResourceData': page, 'WebResourceMIMEType': 'text/html',
           'WebResourceTextEncodingName': 'windows-1252', 'WebResourceURL': 'https://example.org/'}}
open(sys.argv[1], 'wb').write(plistlib.dumps(archive, fmt=plistlib.FMT_BINARY))
PY
i=0; for file in "$build"/unzipped/*.docx/word/document.xml; do [ -f "$file" ] && cp "$file" "$build/seeds/docx/$((i++)).xml"; done
i=0; for file in "$build"/unzipped/*.odt/content.xml; do [ -f "$file" ] && cp "$file" "$build/seeds/odt/$((i++)).xml"; done
# Every HEIC photo of the tests once for each option byte (the target takes the byte modulo the
# number of options).
mkdir -p "$build/seeds/heic"
for file in "$top"/tests/data/images/*.heic; do
  for option in $(seq 0 15); do
    { printf "\\$(printf '%03o' "$option")"; cat "$file"; } > "$build/seeds/heic/$(basename "$file")-$option"
  done
done

cd "$build"
if [ "$#" -gt 0 ]; then targets=("$@"); else
  mapfile -t targets < <(find tests/fuzz -maxdepth 1 -name '*_fuzzer' -type f -printf '%f\n' | sed 's/_fuzzer$//' | sort)
fi
export LSAN_OPTIONS="suppressions=$here/lsan.supp"
at_once="${KELVO_FUZZ_JOBS:-${#targets[@]}}"
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do wait -n || true; done
  mkdir -p "findings/$target" "work/$target" "seeds/$target"
  kept="$here/inputs/$target"
  [ -d "$kept" ] || kept=""
  ( started=$SECONDS
    "tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=262144 -artifact_prefix="findings/$target/" -print_final_stats=1 \
      "work/$target" "seeds/$target" $kept > "findings/$target.log" 2>&1 && status=0 || status=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "findings/$target.log" | grep -o '[0-9]*$' || echo "?")
    echo "$target: $((SECONDS - started))s, $runs inputs, exit $status, $(ls "findings/$target" | wc -l) findings" ) &
done
wait
if compgen -G "findings/*/*" >/dev/null; then
  echo "Findings:"; ls findings/*/
  exit 1
fi
