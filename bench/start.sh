#!/usr/bin/env bash
# Start-up of the program. The test mode (a run refused at once, a 1x1 PNG to JPG, a half-second
# WAV to M4A) against `ffmpeg -version`, in one hyperfine run without a shell; goal: the test
# mode's start within 2 times that of ffmpeg -version. The WAV conversion is also set
# against ffmpeg converting the same file. The tray application's start is in wheel.sh.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$bench_dir/out"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
work="$out/start"
mkdir -p "$work"

python3 - "$work/pixel.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
header = struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                              chunk(b"IDAT", zlib.compress(b"\x00\xff\x00\x00")) + chunk(b"IEND", b""))
PY
ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=440:duration=0.5" -ac 2 -ar 44100 \
  "$work/beep.wav"

json="$out/start.json"
# -i: the refused run ends with status 1; the conversions are checked by their outputs below.
hyperfine -N -i --style none --warmup 5 --runs "${BENCH_RUNS:-30}" --export-json "$json" \
  --prepare true --prepare true --prepare "rm -f '$work/pixel.jpg'" \
  --prepare "rm -f '$work/beep.m4a'" --prepare "rm -f '$work/peer.m4a'" \
  -n "ffmpeg -version" "ffmpeg -version" \
  -n refused "'$kelvo' --convert-test '$work/missing.png' jpg" \
  -n "png to jpg" "'$kelvo' --convert-test '$work/pixel.png' jpg" \
  -n "wav to m4a" "'$kelvo' --convert-test '$work/beep.wav' m4a" \
  -n "ffmpeg wav to m4a" "ffmpeg -nostdin -hide_banner -loglevel error -y -i 'file:$work/beep.wav' \
    -map 0:a:0 -c:a aac -b:a 192000 -f ipod 'file:$work/peer.m4a'" \
  >/dev/null 2>"$out/start.log" || { cat "$out/start.log"; exit 1; }
for made in pixel.jpg beep.m4a peer.m4a; do
  if [ ! -s "$work/$made" ]; then
    echo "start: no $made was made"
    exit 1
  fi
done
python3 - "$json" "$out/results.tsv" <<'PY'
import json, sys
path, table = sys.argv[1:3]
mean = {r["command"]: r["mean"] for r in json.load(open(path))["results"]}
rows = [(f"test mode {name}", mean[name], "ffmpeg -version")
        for name in ("refused", "png to jpg", "wav to m4a")]
rows.append(("test mode wav to m4a", mean["wav to m4a"], "ffmpeg wav to m4a"))
for name, ours, peer in rows:
    line = f"start, {name}\t{ours:.3f} s\t{peer} {mean[peer]:.3f} s\tratio {ours / mean[peer]:.3f}"
    print(line)
    open(table, "a").write(line + "\n")
PY
