#!/usr/bin/env bash
# compare NAME PREPARE OURS PEER: times both commands side by side in one hyperfine run
# (after one warm-up each, PREPARE before every run) and prints the ratio ours / peer.
# Results are appended to bench/out/results.tsv.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$bench_dir/out"
mkdir -p "$out"

compare() {
  local name="$1" prepare="$2" ours="$3" peer="$4"
  local json="$out/${name// /_}.json"
  hyperfine --style none --warmup 1 --runs "${BENCH_RUNS:-10}" --prepare "$prepare" \
    --export-json "$json" -n ours "$ours" -n peer "$peer" >/dev/null
  python3 - "$name" "$json" "$out/results.tsv" <<'PY'
import json, sys
name, path, table = sys.argv[1:4]
results = {r["command"]: r for r in json.load(open(path))["results"]}
ours, peer = results["ours"], results["peer"]
ratio = ours["mean"] / peer["mean"]
line = f"{name}\t{ours['mean']:.3f} s\t{peer['mean']:.3f} s\tratio {ratio:.3f}"
print(line)
open(table, "a").write(line + "\n")
PY
}

# make_clip FILE: a 30-second 1080p clip with sound, made once; a moving test picture with a
# little grain, so that the encoders have real work to do.
make_clip() {
  [ -f "$1" ] && return
  ffmpeg -nostdin -v error -y -f lavfi -i "testsrc2=size=1920x1080:rate=30:duration=30" \
    -f lavfi -i "sine=frequency=330:duration=30" -vf "noise=alls=6:allf=t" \
    -c:v libx264 -preset fast -crf 20 -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 "$1"
}

# make_photo FILE WIDTH HEIGHT QUALITY: a photo of that size made from a real one, with grain
# so that it compresses like one; made once.
make_photo() {
  [ -f "$1" ] && return
  local folder scale
  folder="$(dirname "$1")"
  scale="$(python3 -c "import sys; print(max(int(sys.argv[1]) / 1800, int(sys.argv[2]) / 1200) + 0.0001)" "$2" "$3")"
  vips resize "$bench_dir/../tests/data/images/exif-orientation_Landscape_1.jpg" "$folder/scaled.v" "$scale"
  vips gaussnoise "$folder/noise.v" "$2" "$3" --sigma 6
  vips add "$folder/scaled.v" "$folder/noise.v" "$folder/grainy.v"
  vips extract_area "$folder/grainy.v" "$1[Q=$4]" 0 0 "$2" "$3"
  rm -f "$folder/scaled.v" "$folder/noise.v" "$folder/grainy.v"
}
