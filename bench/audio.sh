#!/usr/bin/env bash
# Sound conversions: the test mode against the ffmpeg command with the same encoder and bit
# rate, on a 3-minute MP3. Goal: ratio at most 1.05.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
work="$out/audio"
mkdir -p "$work"
song="$work/song.mp3"
if [ ! -f "$song" ]; then
  ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=330:duration=180" \
    -f lavfi -i "anoisesrc=duration=180:amplitude=0.05" -filter_complex amix=inputs=2 \
    -ac 2 -ar 44100 -c:a libmp3lame -b:a 192k "$song"
fi

declare -A peer_args=(
  [m4a]="-c:a aac -b:a 192000 -f ipod"
  [wav]="-c:a pcm_s16le -f wav"
  [aiff]="-c:a pcm_s16be -f aiff"
)
for target in m4a wav aiff; do
  compare "audio mp3 to $target" "rm -f '$work'/song*.$target '$work'/peer.$target" \
    "'$kelvo' --convert-test '$song' $target" \
    "ffmpeg -nostdin -hide_banner -loglevel error -y -i 'file:$song' -map 0:a:0 ${peer_args[$target]} 'file:$work/peer.$target'"
done
