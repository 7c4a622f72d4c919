#!/usr/bin/env bash
# Runs every benchmark of the project (bench/*.sh other than the helpers), or the ones named:
#   bench/run.sh            all
#   bench/run.sh audio      bench/audio.sh only
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$bench_dir/../scripts/build.sh" >/dev/null
mkdir -p "$bench_dir/out"
: > "$bench_dir/out/results.tsv"
if [ "$#" -gt 0 ]; then
  names=("$@")
else
  names=()
  for script in "$bench_dir"/*.sh; do
    name="$(basename "$script" .sh)"
    case "$name" in run|compare|desktop) ;; *) names+=("$name") ;; esac
  done
fi
for name in "${names[@]}"; do
  bash "$bench_dir/$name.sh"
done
