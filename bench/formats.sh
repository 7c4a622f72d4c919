#!/usr/bin/env bash
# The newer formats against the bare tools on the same files and at the same settings:
# MKV to MP4 by stream copy (ffmpeg -c copy), FLAC to MP3 (LAME, variable bit rate of quality
# 2), WAV to FLAC (the flac command line), MP4 to WebM (SVT-AV1 and Opus), a 12 MP photo to
# WebP and AVIF (vips copy, with the sizes and the luma SSIM of both), and the copy and the MP3
# again on ten minutes. Goal: ours at most 1.05.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
kelvo="${KELVO:-$bench_dir/../build/app/kelvo-convert}"
work="$out/formats"
mkdir -p "$work"
quiet="-nostdin -hide_banner -loglevel error -y"

# A 30-second 1080p clip with sound, as MP4 and as Matroska; three minutes of stereo sound.
make_clip "$work/clip.mov"
[ -f "$work/clip.mkv" ] || ffmpeg $quiet -i "$work/clip.mov" -c copy "$work/clip.mkv"
[ -f "$work/clip.mp4" ] || ffmpeg $quiet -i "$work/clip.mov" -c copy "$work/clip.mp4"
[ -f "$work/song.wav" ] || ffmpeg $quiet -f lavfi -i "anoisesrc=color=pink:amplitude=0.3:duration=180" \
  -af "lowpass=f=9000" -ac 2 -ar 44100 -c:a pcm_s16le "$work/song.wav"
[ -f "$work/song.flac" ] || ffmpeg $quiet -i "$work/song.wav" -c:a flac "$work/song.flac"
make_photo "$work/photo.jpg" 4000 3000 92

compare "mkv to mp4 copy" "rm -f '$work'/clip\ *.mp4 '$work'/peer.mp4" \
  "'$kelvo' --convert-test '$work/clip.mkv' mp4" \
  "ffmpeg $quiet -i 'file:$work/clip.mkv' -map 0 -c copy -movflags +faststart -f mp4 'file:$work/peer.mp4'"

compare "flac to mp3" "rm -f '$work'/song.mp3 '$work'/peer.mp3" \
  "'$kelvo' --convert-test '$work/song.flac' mp3" \
  "ffmpeg $quiet -i 'file:$work/song.flac' -map 0:a -c:a libmp3lame -q:a 2 -f mp3 'file:$work/peer.mp3'"

# The same on ten minutes, where the start (the same few milliseconds as above) no longer
# counts: what is left is the work itself. The copy syncs the file to the disk before naming it
# (a full disk or a quota met late shows there, not after the file was reported made); the
# second peer does the same with `sync -d`.
[ -f "$work/long.mkv" ] || ffmpeg $quiet -f lavfi -i "testsrc2=size=1280x720:rate=30:duration=600" \
  -f lavfi -i "sine=frequency=330:duration=600" -c:v libx264 -preset ultrafast -crf 30 -pix_fmt yuv420p \
  -c:a aac -b:a 128k -ac 2 "$work/long.mkv"
[ -f "$work/long.flac" ] || ffmpeg $quiet -f lavfi -i "anoisesrc=color=pink:amplitude=0.3:duration=600" \
  -af "lowpass=f=9000" -ac 2 -ar 44100 -c:a flac "$work/long.flac"
compare "10-min mkv to mp4 copy" "rm -f '$work'/long*.mp4 '$work'/peer.mp4" \
  "'$kelvo' --convert-test '$work/long.mkv' mp4" \
  "ffmpeg $quiet -i 'file:$work/long.mkv' -map 0 -c copy -movflags +faststart -f mp4 'file:$work/peer.mp4'"
compare "10-min mkv to mp4 copy, synced peer" "rm -f '$work'/long*.mp4 '$work'/peer.mp4" \
  "'$kelvo' --convert-test '$work/long.mkv' mp4" \
  "ffmpeg $quiet -i 'file:$work/long.mkv' -map 0 -c copy -movflags +faststart -f mp4 'file:$work/peer.mp4' && sync -d '$work/peer.mp4'"
BENCH_RUNS="${AUDIO_RUNS:-5}" compare "10-min flac to mp3" "rm -f '$work'/long*.mp3 '$work'/peer.mp3" \
  "'$kelvo' --convert-test '$work/long.flac' mp3" \
  "ffmpeg $quiet -i 'file:$work/long.flac' -map 0:a -c:a libmp3lame -q:a 2 -f mp3 'file:$work/peer.mp3'"

compare "wav to flac" "rm -f '$work'/song\ *.flac '$work'/peer.flac" \
  "'$kelvo' --convert-test '$work/song.wav' flac" \
  "flac --silent --force -5 -o '$work/peer.flac' '$work/song.wav'"

BENCH_RUNS="${VIDEO_RUNS:-3}" compare "mp4 to webm" "rm -f '$work'/clip*.webm '$work'/peer.webm" \
  "'$kelvo' --convert-test '$work/clip.mp4' webm" \
  "ffmpeg $quiet -i 'file:$work/clip.mp4' -map 0:v -map 0:a -c:v libsvtav1 -crf 24 -preset 8 -pix_fmt yuv420p -c:a libopus -b:a 128000 -f webm 'file:$work/peer.webm'"

# The photo: the WebP and AVIF savers at the qualities ours maps 0.92 to.
compare "photo to webp" "rm -f '$work'/photo*.webp '$work'/peer.webp" \
  "'$kelvo' --convert-test '$work/photo.jpg' webp" \
  "vips copy '$work/photo.jpg' '$work/peer.webp[Q=93]'"
BENCH_RUNS="${IMAGE_RUNS:-3}" compare "photo to avif" "rm -f '$work'/photo*.avif '$work'/peer.avif" \
  "'$kelvo' --convert-test '$work/photo.jpg' avif" \
  "vips copy '$work/photo.jpg' '$work/peer.avif[Q=97,compression=av1,subsample-mode=on]'"

ssim() {  # luma SSIM of a file against the photo
  vips copy "$1" "$work/decoded.png"
  ffmpeg -nostdin -hide_banner -i "$work/photo.jpg" -i "$work/decoded.png" -lavfi \
    "[0:v]format=yuv444p[a];[1:v]format=yuv444p[b];[a][b]ssim" -f null - 2>&1 |
    sed -n 's/.*Y:\([0-9.]*\).*/\1/p' | tail -1
}
rm -f "$work"/photo.webp "$work"/photo.avif "$work"/photo.png
"$kelvo" --convert-test "$work/photo.jpg" webp >/dev/null
"$kelvo" --convert-test "$work/photo.jpg" avif >/dev/null
vips copy "$work/photo.jpg" "$work/peer.webp[Q=93]"
vips copy "$work/photo.jpg" "$work/peer.avif[Q=97,compression=av1,subsample-mode=on]"
for format in webp avif; do
  line=$(printf 'photo to %s quality\tours %d bytes SSIM %s\tpeer %d bytes SSIM %s' "$format" \
    "$(stat -c %s "$work/photo.$format")" "$(ssim "$work/photo.$format")" \
    "$(stat -c %s "$work/peer.$format")" "$(ssim "$work/peer.$format")")
  echo "$line"
  echo "$line" >> "$out/results.tsv"
done
