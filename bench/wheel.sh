#!/usr/bin/env bash
# The wheel: time from a summon to its first painted frame, the selection read from a real
# pcmanfm window under Xvfb, over 20 summons (goal: median under 150 ms). Then the tray
# application's own start, from the process's start to its icon in trayer's panel and to its
# first wheel (opened for a file handed over with --open), warm and cold: cold with the
# program, its libraries and Qt's plugins dropped from the page cache first (reported).
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$bench_dir/out"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
work="$out/wheel"
mkdir -p "$work"
harness="${WHEEL_BENCH:-$bench_dir/../build/tests/wheel/desktop/wheel_summon_bench}"
line="$("$harness" "${BENCH_SUMMONS:-20}" 2>/dev/null)"
echo "wheel $line"
printf 'wheel\t%s\n' "$line" >> "$out/results.tsv"

source "$bench_dir/desktop.sh"

start_desktop "$work" "wheel, start to icon and wheel" || exit $(($? == 1 ? 0 : 1))
desktop_home "$work"
cp "$bench_dir/../tests/data/images/libvips_rgba.png" "$work/picture.png"

# The files a start reads that a warm machine keeps cached.
cached_files() {
  echo "$kelvo"
  ldd "$kelvo" | awk '$3 ~ /^\// {print $3}'
  find /usr/lib/x86_64-linux-gnu/qt6/plugins -name '*.so' 2>/dev/null
}
drop_from_cache() {
  cached_files | python3 -c '
import os, sys
for path in sys.stdin.read().split():
    try:
        fd = os.open(path, os.O_RDONLY)
    except OSError:
        continue
    os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
    os.close(fd)
'
}
# One start: prints the milliseconds to the icon and to the wheel.
one_start() {
  local started icon="" wheel="" now
  started=$(date +%s%N)
  "$kelvo" --open "$work/picture.png" >/dev/null 2>&1 &
  local app=$!
  for _ in $(seq 3000); do
    now=$(date +%s%N)
    if [ -z "$icon" ] && xdotool search --onlyvisible --class kelvo-convert >/dev/null 2>&1; then
      icon=$now
    fi
    if [ -n "$icon" ] && wheel_shown; then
      wheel=$(date +%s%N)
      break
    fi
  done
  kill "$app"
  wait "$app" 2>/dev/null || true
  if [ -z "$wheel" ]; then
    echo "no wheel"
    return 1
  fi
  echo "$(((icon - started) / 1000000)) $(((wheel - started) / 1000000))"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
one_start >/dev/null  # warms the caches
for kind in warm cold; do
  icons=() wheels=()
  for _ in $(seq "${BENCH_STARTS:-10}"); do
    [ "$kind" = cold ] && drop_from_cache
    read -r icon wheel < <(one_start)
    icons+=("$icon") wheels+=("$wheel")
  done
  line="wheel, $kind start to icon	median $(printf '%s\n' "${icons[@]}" | median) ms	(${icons[*]} ms)"
  echo "$line" && printf '%s\n' "$line" >> "$out/results.tsv"
  line="wheel, $kind start to first wheel	median $(printf '%s\n' "${wheels[@]}" | median) ms	(${wheels[*]} ms)"
  echo "$line" && printf '%s\n' "$line" >> "$out/results.tsv"
done
