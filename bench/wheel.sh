#!/usr/bin/env bash
# The wheel: time from a summon to its first painted frame, the selection read from a real
# pcmanfm window under Xvfb, over 20 summons. Goal: median under 150 ms.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$bench_dir/out"
mkdir -p "$out"
harness="${WHEEL_BENCH:-$bench_dir/../build/tests/wheel/desktop/wheel_summon_bench}"
line="$("$harness" "${BENCH_SUMMONS:-20}" 2>/dev/null)"
echo "wheel $line"
printf 'wheel\t%s\n' "$line" >> "$out/results.tsv"
