#!/usr/bin/env bash
# Builds the parser fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and runs
# each for a bounded time on seeds from the corpus. Not part of the normal test run.
#   bash tests/fuzz/run.sh [seconds per target, default 60]
# Crashes are left as crash-* files in build/fuzz/findings/<target>/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/../.."
build="$root/build/fuzz"
seconds="${1:-60}"
corpus="$root/../shared/corpus/documents"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
ninja -C "$build" >/dev/null

seed() {  # seed TARGET FILE...: copies existing files into the target's seed folder
  local dir="$build/seeds/$1"; shift
  mkdir -p "$dir"
  for file in "$@"; do [ -f "$file" ] && cp "$file" "$dir/"; done
  return 0
}
mkdir -p "$build/unzipped"
for file in "$corpus"/*.docx "$corpus"/*.odt; do
  [ -f "$file" ] && unzip -o -q "$file" -d "$build/unzipped/$(basename "$file")" 2>/dev/null || true
done
seed rtf "$corpus"/*.rtf
seed doc "$corpus"/*.doc
seed zip "$corpus"/*.docx "$corpus"/*.odt
mkdir -p "$build/seeds/webarchive" "$build/seeds/docx" "$build/seeds/odt"
python3 - "$build/seeds/webarchive/page.webarchive" <<'PY'
import plistlib, sys
page = '<html><body><h1>Title</h1><p>Caf\xe9 <b>cr\xe8me</b></p></body></html>'.encode('cp1252')
archive = {'WebMainResource': {'WebResourceData': page, 'WebResourceMIMEType': 'text/html',
           'WebResourceTextEncodingName': 'windows-1252', 'WebResourceURL': 'https://example.org/'}}
open(sys.argv[1], 'wb').write(plistlib.dumps(archive, fmt=plistlib.FMT_BINARY))
PY
# Distinct names: every document.xml is called the same.
i=0; for file in "$build"/unzipped/*.docx/word/document.xml; do cp "$file" "$build/seeds/docx/$((i++)).xml"; done
i=0; for file in "$build"/unzipped/*.odt/content.xml; do cp "$file" "$build/seeds/odt/$((i++)).xml"; done

export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
status=0
for target in rtf doc webarchive docx odt zip; do
  findings="$build/findings/$target"
  work="$build/work/$target"
  mkdir -p "$findings" "$work"
  echo "fuzz_$target: $seconds s"
  if ! "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=262144 -artifact_prefix="$findings/" -print_final_stats=1 \
      "$work" "$build/seeds/$target" 2>"$build/fuzz_$target.log"; then
    echo "  FOUND a fault: see $findings and $build/fuzz_$target.log"
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz_$target.log" | sed 's/^/  /' || true
done
exit $status
