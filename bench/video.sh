#!/usr/bin/env bash
# Video conversions: the test mode against the equivalent ffmpeg command line, on a 30-second
# 1080p clip with sound. Goals: "mp4" and "compress" ratio at most 1.05; "mov" at most 1.1 and
# at least 20 times faster than "mp4"; "gif" faster than FFmpeg's palettegen/paletteuse at
# 10 fps and 480 px, and no larger for a mean frame SSIM at least as good.
# Both GIFs take frame i at i/10 s: on the 30 fps clip that is every third frame (FFmpeg's fps
# filter would pick frames a little off those times), and the SSIM reference is those same
# source frames at the same scale.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
work="$out/video"
mkdir -p "$work"
clip="$work/clip.mov"
make_clip "$clip"
src="file:$clip"
sample='select=not(mod(n\,3)),setpts=N/10/TB,scale=480:270:flags=bicubic'
quiet="-nostdin -hide_banner -loglevel error -y"

# The encoders are slow; a few runs are enough to see the ratio.
BENCH_RUNS="${VIDEO_RUNS:-3}" compare "video mp4" "rm -f '$work'/clip*.mp4 '$work'/peer.mp4" \
  "'$kelvo' --convert-test '$clip' mp4" \
  "ffmpeg $quiet -i '$src' -map 0:v -map 0:a -c:v libx264 -crf 18 -preset medium -pix_fmt yuv420p -c:a aac -b:a 256000 -movflags +faststart -f mp4 'file:$work/peer.mp4'"

BENCH_RUNS="${VIDEO_RUNS:-3}" compare "video compress" "rm -f '$work'/clip*.mp4 '$work'/peer.mp4" \
  "'$kelvo' --convert-test '$clip' compress" \
  "ffmpeg $quiet -i '$src' -map 0:v -map 0:a -vf scale=1280:720:flags=bicubic -c:v libx264 -crf 23 -preset medium -pix_fmt yuv420p -c:a aac -b:a 128000 -movflags +faststart -f mp4 'file:$work/peer.mp4'"

compare "video mov" "rm -f '$work'/clip\ *.mov '$work'/peer.mov" \
  "'$kelvo' --convert-test '$clip' mov" \
  "ffmpeg $quiet -i '$src' -map 0:v -map 0:a -c copy -movflags +faststart -f mov 'file:$work/peer.mov'"

compare "video gif" "rm -f '$work'/clip*.gif '$work'/peer.gif" \
  "'$kelvo' --convert-test '$clip' gif" \
  "ffmpeg $quiet -i '$src' -t 30 -filter_complex '$sample,split[a][b];[a]palettegen[p];[b][p]paletteuse' -loop 0 'file:$work/peer.gif'"

# Size and mean frame SSIM of both GIFs against the source frames at the same times and size.
rm -f "$work"/clip*.gif
"$kelvo" --convert-test "$clip" gif >/dev/null
ffmpeg $quiet -i "$src" -t 30 -filter_complex \
  "$sample,split[a][b];[a]palettegen[p];[b][p]paletteuse" \
  -loop 0 "file:$work/peer.gif"
ssim_of() {
  ffmpeg -nostdin -hide_banner -i "file:$1" -i "$src" -filter_complex \
    "[1:v]trim=duration=30,$sample[ref];[0:v]setpts=PTS-STARTPTS[gif];[gif][ref]ssim" \
    -f null - 2>&1 | sed -n 's/.*All:\([0-9.]*\).*/\1/p' | tail -1
}
ours_size=$(stat -c %s "$work/clip.gif")
peer_size=$(stat -c %s "$work/peer.gif")
line=$(printf 'video gif quality\tours %d bytes SSIM %s\tpeer %d bytes SSIM %s\tsize ratio %.3f' \
  "$ours_size" "$(ssim_of "$work/clip.gif")" "$peer_size" "$(ssim_of "$work/peer.gif")" \
  "$(python3 -c "print($ours_size / $peer_size)")")
echo "$line"
echo "$line" >> "$out/results.tsv"
