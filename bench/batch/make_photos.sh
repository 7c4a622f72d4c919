#!/usr/bin/env bash
# make_photos.sh DATA_DIR OUT_DIR COUNT: COUNT different 12-megapixel JPEG photos (4000 x 3000
# or 3000 x 4000) made from the real photos in DATA_DIR/images, each scaled, turned a
# different way, cropped at its own offset and given grain of its own so that it compresses
# like a photo, without metadata (no orientation to apply); and as many HEIC photos made from
# them. Skips what is there.
set -euo pipefail
data="$1" out="$2" count="$3"
mkdir -p "$out/jpeg" "$out/heic"
make_one() {
  local data="$1" out="$2" k="$3"
  local jpeg="$out/jpeg/photo-$k.jpg" heic="$out/heic/photo-$k.heic"
  if [ ! -f "$jpeg" ]; then
    local tmp
    tmp="$(mktemp -d)"
    local source="$data/images/exif-orientation_Landscape_$((k % 8 + 1)).jpg"
    vips resize "$source" "$tmp/scaled.v" 2.5
    local turns=(d0 d90 d180 d270)
    vips rot "$tmp/scaled.v" "$tmp/turned.v" "${turns[$(((k / 8) % 4))]}"
    local width height
    width="$(vipsheader -f width "$tmp/turned.v")"
    height="$(vipsheader -f height "$tmp/turned.v")"
    local w=4000 h=3000
    if [ "$height" -gt "$width" ]; then w=3000 h=4000; fi
    vips gaussnoise "$tmp/noise.v" "$width" "$height" --mean 0 --sigma 5 --seed "$k"
    vips add "$tmp/turned.v" "$tmp/noise.v" "$tmp/grainy.v"
    local left=$(((k * 37) % (width - w + 1))) top=$(((k * 53) % (height - h + 1)))
    vips extract_area "$tmp/grainy.v" "$tmp/photo.jpg[Q=90,strip]" "$left" "$top" "$w" "$h"
    mv "$tmp/photo.jpg" "$jpeg"
    rm -rf "$tmp"
  fi
  if [ ! -f "$heic" ]; then
    vips copy "$jpeg" "$heic.part.heic[Q=50]"
    mv "$heic.part.heic" "$heic"
  fi
}
export -f make_one
seq 0 $((count - 1)) | xargs -P"$(nproc)" -I{} bash -c 'make_one "$@"' _ "$data" "$out" {}
