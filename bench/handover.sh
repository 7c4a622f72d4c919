#!/usr/bin/env bash
# The hand-over while a file manager is busy: a second `--open` reaching the running tray
# application until its wheel is shown, while pcmanfm makes thumbnails of 100 large photos
# (12 MP JPEGs) in the folder it shows, against the same hand-over with pcmanfm idle
# (goal: under 100 ms, median, in both). Runs in a private Xvfb session and session bus.
#   bench/handover.sh           HANDOVERS (default 10) hand-overs in each state
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${KELVO_BENCH_BUS:-}" ]; then
  exec dbus-run-session -- env KELVO_BENCH_BUS=1 bash "${BASH_SOURCE[0]}" "$@"
fi
out="$bench_dir/out"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
watch="${HANDOVER_WATCH:-$bench_dir/../build/bench/handover/handover_watch}"
work="$out/handover"
mkdir -p "$work"
source "$bench_dir/desktop.sh"
command -v pcmanfm >/dev/null || { echo "handover: skipped, pcmanfm is not installed"; exit 0; }
start_desktop "$work" "handover" || exit $(($? == 1 ? 0 : 1))
desktop_home "$work"

# 100 photos: eight different 12 MP JPEGs, each under many names (a thumbnail is made per
# name), beside one small picture to hand over.
"$bench_dir/batch/make_photos.sh" "$bench_dir/../tests/data" "$out/batch-photos" 8
photos="$work/photos"
mkdir -p "$photos"
for k in $(seq 0 99); do
  [ -e "$photos/photo-$k.jpg" ] || ln "$out/batch-photos/jpeg/photo-$((k % 8)).jpg" "$photos/photo-$k.jpg"
done
cp "$bench_dir/../tests/data/images/libvips_rgba.png" "$work/picture.png"

# pcmanfm shows thumbnails of files of any size.
mkdir -p "$HOME/.config/libfm" "$HOME/.config/pcmanfm/default"
printf '[config]\nshow_thumbnail=1\nthumbnail_local=1\nthumbnail_max=1048576\n' \
  > "$HOME/.config/libfm/libfm.conf"
printf '[ui]\nview_mode=thumbnail\nshow_hidden=0\n' > "$HOME/.config/pcmanfm/default/pcmanfm.conf"

wait_for() {
  local _
  for _ in $(seq 1500); do
    "$@" && return 0
  done
  return 1
}

# The tray application, started by a first hand-over that finds nobody there.
"$kelvo" --open "$work/picture.png" >/dev/null 2>&1 &
tray=$!
trap 'kill $tray 2>/dev/null || true; [ -n "${manager:-}" ] && kill $manager 2>/dev/null; stop_desktop' EXIT
wait_for wheel_shown || { echo "handover: the tray application showed no wheel"; exit 1; }
"$watch" --close

# One hand-over: milliseconds from the second start to the wheel on screen, watched by
# handover_watch, which closes the wheel again before it returns.
one_handover() { "$watch" "$kelvo" --open "$work/picture.png"; }

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
report() {
  local label="$1"
  shift
  local line
  line="handover, $label	median $(printf '%s\n' "$@" | median) ms	($* ms)"
  echo "$line"
  printf '%s\n' "$line" >> "$out/results.tsv"
}

one_handover >/dev/null  # warms the caches
idle=()
for _ in $(seq "${HANDOVERS:-10}"); do idle+=("$(one_handover)"); done
report "file manager idle" "${idle[@]}"

rm -rf "$HOME/.cache/thumbnails"
pcmanfm --no-desktop "$photos" >/dev/null 2>&1 &
manager=$!
wait_for xdotool search --onlyvisible --name '^photos$' >/dev/null
# The whole screen, so that it has many photos to show.
xdotool search --onlyvisible --name '^photos$' windowsize %@ 100% 100% 2>/dev/null || true
busy=()
for _ in $(seq "${HANDOVERS:-10}"); do busy+=("$(one_handover)"); done
report "pcmanfm making thumbnails of 100 photos" "${busy[@]}"
