#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and UBSan on) and runs
# each for a bounded time, all at once, one core each:
#   tests/fuzz/run.sh [seconds per target, default 600] [target ...]
# Crashes land in build-fuzz/findings/<target>/; copy each into tests/fuzz/inputs/<target>/
# once fixed, so that the ordinary test run replays it.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
seconds="${1:-600}"
shift || true
"$top/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVO_FUZZ=ON -DBUILD_TESTING=ON >/dev/null
cmake --build "$top/build-fuzz" --target all_fuzzers
cd "$top/build-fuzz"
if [ "$#" -gt 0 ]; then targets=("$@"); else
  mapfile -t targets < <(find tests/fuzz -maxdepth 1 -name '*_fuzzer' -type f -printf '%f\n' | sed 's/_fuzzer$//' | sort)
fi
for target in "${targets[@]}"; do
  mkdir -p "findings/$target" "corpus/$target"
  seeds="$top/tests/fuzz/inputs/$target"
  [ -d "$seeds" ] || seeds=""
  ( "tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -artifact_prefix="findings/$target/" "corpus/$target" $seeds > "findings/$target.log" 2>&1
    echo "$target: exit $? after ${seconds}s, $(ls "findings/$target" | wc -l) findings" ) &
done
wait
