#!/usr/bin/env bash
# Lossless JPEG strip and rotate against the tools that do the same on the compressed data:
# strip against `exiftool -all=`, rotate against `jpegtran -rotate 90`, each on all cores and
# on two (taskset -c 0,1 for both sides).
# Goals: strip at most exiftool's time; rotate at most 1.1 x jpegtran.
# Measured twice: through the test mode (a whole program start each time, about 60 ms of it
# loading libraries) and inside one process as the tray application runs conversions
# (bench/engine's engine_run_bench), against the same peer commands.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
engine_bench="${ENGINE_BENCH:-$bench_dir/../build/bench/engine/engine_run_bench}"
work="$out/lossless"
mkdir -p "$work"

photo="$work/photo.jpg"
if [ ! -f "$photo" ]; then
  # A 12-megapixel photo, 4032 x 3024 (whole 16-pixel blocks, as phone cameras make them),
  # with a phone's metadata.
  make_photo "$photo" 4032 3024 92
  exiftool -q -overwrite_original -Make=Phone -Model=Camera -GPSLatitude=48.85 \
    -GPSLatitudeRef=N -GPSLongitude=2.35 -GPSLongitudeRef=E -XMP-dc:Title=Holiday \
    -Comment=note "$photo"
fi

clean="find '$work' -maxdepth 1 -type f ! -name photo.jpg -delete"
for cores in all two; do
  pin=""
  if [ "$cores" = two ]; then
    pin="taskset -c 0,1 "
  fi
  compare "jpeg strip vs exiftool ($cores cores)" "$clean" \
    "$pin'$kelvo' --convert-test '$photo' strip" \
    "${pin}exiftool -q -all= -o '$work/peer.jpg' '$photo'"
  compare "jpeg rotate vs jpegtran ($cores cores)" "$clean" \
    "$pin'$kelvo' --convert-test '$photo' rotate" \
    "${pin}jpegtran -rotate 90 -perfect -copy none -outfile '$work/peer.jpg' '$photo'"
  for action in strip rotate; do
    if [ "$action" = strip ]; then
      peer="exiftool -q -all= -o '$work/peer.jpg' '$photo'"
    else
      peer="jpegtran -rotate 90 -perfect -copy none -outfile '$work/peer.jpg' '$photo'"
    fi
    ours="$($pin"$engine_bench" time "$action" "$photo" "${BENCH_RUNS:-10}" 2>/dev/null | cut -f2)"
    hyperfine --style none --warmup 1 --runs "${BENCH_RUNS:-10}" --prepare "$clean" \
      --export-json "$out/peer.json" "$pin$peer" >/dev/null
    line="$(python3 - "$action" "$cores" "$ours" "$out/peer.json" <<'PY'
import json, sys
action, cores, ours, path = sys.argv[1:5]
ours = float(ours.split()[0])
peer = json.load(open(path))["results"][0]["mean"]
print(f"jpeg {action} in one process ({cores} cores)\t{ours:.3f} s\t{peer:.3f} s\tratio {ours / peer:.3f}")
PY
)"
    echo "$line"
    echo "$line" >>"$out/results.tsv"
  done
done
eval "$clean"
