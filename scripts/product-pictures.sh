#!/usr/bin/env bash
# Makes the README's two pictures from the built program on a private X display: the wheel
# open over a file manager (docs/images/wheel.png) and the message after a conversion
# (docs/images/toast.png). It builds nothing.
#
#   scripts/product-pictures.sh [PROGRAM]
#
# PROGRAM (or KELVO_CONVERT) is the built kelvo-convert, build/app/kelvo-convert by default;
# KELVO_PICTURES_DIR changes where the pictures go.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-${KELVO_CONVERT:-$top/build/app/kelvo-convert}}"
out="${KELVO_PICTURES_DIR:-$top/docs/images}"

if [ ! -x "$program" ]; then
  echo "product-pictures: no program at $program; build first (scripts/build.sh) or name" \
    "the built kelvo-convert as the first argument" >&2
  exit 1
fi
program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
for tool in Xvfb openbox xcompmgr trayer pcmanfm xdotool xprop xwininfo import convert display; do
  if ! command -v "$tool" >/dev/null; then
    echo "product-pictures: $tool is not installed (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

# The temporary home the file manager shows; what the session keeps for itself is hidden in it.
home="$(mktemp -d "${TMPDIR:-/tmp}/kelvo-pictures.XXXXXX")"
work="$home/.session"
mkdir "$work"
pids=()
stop() {
  # The last started ends first, the X server last.
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$home"
}
trap stop EXIT
trap 'exit 130' INT TERM

# Runs a program in the background, its output in the log; it ends with the script.
start() {
  "$@" >>"$work/log" 2>&1 &
  pids+=("$!")
}

# Waits up to $1 seconds until the command after it succeeds.
wait_for() {
  local seconds="$1" tries
  shift
  for ((tries = seconds * 10; tries > 0; tries--)); do
    if "$@" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

fail() {
  echo "product-pictures: $*" >&2
  echo "--- what the programs on the display said:" >&2
  cat "$work/log" >&2
  exit 1
}

# A private display: Xvfb writes the free number it took on the file descriptor it is given.
# -noreset keeps it from resetting (and refusing clients) whenever its last client leaves.
screen_width=1280 screen_height=800
Xvfb -displayfd 3 -noreset -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
  3>"$work/display" >>"$work/log" 2>&1 &
pids+=("$!")
wait_for 10 grep -q . "$work/display" || fail "Xvfb did not start"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# A home of its own, with the first-start welcome already seen, and a bus of its own.
export HOME="$home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export XDG_DATA_HOME="$HOME/.local/share" XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM
mkdir -p "$XDG_CONFIG_HOME/Kelvo" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[General]\nconvert.welcomed=true\n' >"$XDG_CONFIG_HOME/Kelvo/Kelvo Convert.conf"
if command -v dbus-daemon >/dev/null; then
  start dbus-daemon --session --nofork --address="unix:path=$work/bus"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
  wait_for 10 test -S "$work/bus" || fail "the session bus did not start"
else
  unset DBUS_SESSION_BUS_ADDRESS
fi

start openbox --sm-disable
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
  fail "openbox did not start"
# A compositor, as desktops have: the wheel and the message are translucent.
start xcompmgr
start trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
  --transparent false
wait_for 10 xdotool search --class trayer || fail "trayer did not start"

# The folder the file manager shows: a photo, a PDF and a text file.
folder="$HOME/Holiday"
mkdir -p "$folder"
convert -size 1600x620 gradient:'#2b4f8e-#f4a261' -fill '#ffe3a3' \
  -draw 'circle 1080,620 1080,540' \( -size 1600x380 gradient:'#2f7f9f-#0d2f44' \) -append \
  -quality 90 "$folder/holiday.jpg"
cat >"$folder/packing-list.txt" <<'EOF'
Passport, tickets, charger
Sun cream, hat, swimming things
Camera and a spare card
EOF
cat >"$folder/itinerary.md" <<'EOF'
# Lisbon, five days

1. Arrive, walk the old town
2. Tram 28 to the castle
3. Day at the beach in Cascais
EOF
"$program" --convert-test "$folder/itinerary.md" pdf >>"$work/log" 2>&1 ||
  fail "the test mode could not make the sample PDF"
rm "$folder/itinerary.md"

# pcmanfm draws the desktop too: the compositor shows no root background of its own.
convert -size "${screen_width}x${screen_height}" gradient:'#3d5f82-#9db8cc' "$work/desktop.png"
mkdir -p "$XDG_CONFIG_HOME/pcmanfm/default"
cat >"$XDG_CONFIG_HOME/pcmanfm/default/pcmanfm.conf" <<'EOF'
[ui]
show_statusbar=1
EOF
cat >"$XDG_CONFIG_HOME/pcmanfm/default/desktop-items-0.conf" <<EOF
[*]
wallpaper_mode=stretch
wallpaper_common=1
wallpaper=$work/desktop.png
desktop_bg=#3d5f82
desktop_fg=#ffffff
desktop_shadow=#000000
show_documents=0
show_trash=0
show_mounts=0
EOF
start pcmanfm --desktop
wait_for 15 xdotool search --onlyvisible --class pcmanfm || fail "pcmanfm's desktop did not open"

# The visible windows of the program: its tray icon, and the wheel or a message once shown.
visible() { xdotool search --onlyvisible --class kelvo-convert 2>/dev/null || true; }
shown() { [ -n "$(visible)" ]; }

# Sets X, Y, WIDTH and HEIGHT to window $1's place on the screen, inside its frame (xdotool's
# geometry of a framed window is off by the frame).
place() {
  local info
  info="$(xwininfo -id "$1" 2>/dev/null)" || return 1
  X="$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")"
  Y="$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")"
  WIDTH="$(awk '/Width:/ { print $2 }' <<<"$info")"
  HEIGHT="$(awk '/Height:/ { print $2 }' <<<"$info")"
}

# Sets LEFT, TOP, RIGHT and BOTTOM (exclusive) to window $1's outline with the window
# manager's frame, and X, Y, WIDTH and HEIGHT as place does.
outline() {
  local extents left right top bottom
  place "$1" || return 1
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')"
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  LEFT=$((X - left)) TOP=$((Y - top))
  RIGHT=$((X + WIDTH + right)) BOTTOM=$((Y + HEIGHT + bottom))
}

# Sets FOUND to a visible window of the program that is not in the list $1 and passes the
# test $2 on its place; fails when there is none.
new_window() {
  local window
  for window in $(visible); do
    if ! grep -qx "$window" <<<"$1" && place "$window" && "$2"; then
      FOUND="$window"
      return 0
    fi
  done
  return 1
}
wheel_sized() { [ "$WIDTH" -ge 400 ]; }
message_sized() { [ "$HEIGHT" -lt 100 ]; }

# Saves the screen as PNG file $1, cut to the rectangle from ($2, $3) to ($4, $5) (within the
# screen), with the pointer drawn where it is: X leaves it out of screenshots.
shoot() {
  local X Y arrow="" point
  eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
  for point in 0,0 0,20 5,15 9,24 12,23 8,14 14,14; do
    arrow+="$((X + ${point%,*})),$((Y + ${point#*,})) "
  done
  local left=$(($2 < 0 ? 0 : $2)) top=$(($3 < 0 ? 0 : $3))
  local right=$(($4 > screen_width ? screen_width : $4))
  local bottom=$(($5 > screen_height ? screen_height : $5))
  import -window root "$work/screen.png"
  convert "$work/screen.png" -fill white -stroke black -strokewidth 1.2 -draw "polygon $arrow" \
    -crop "$((right - left))x$((bottom - top))+$left+$top" +repage -strip "$1"
  echo "made: $1"
}

start "$program"
wait_for 15 shown || fail "the program's tray icon did not appear"
tray="$(visible)"

start pcmanfm "$folder"
wait_for 15 xdotool search --onlyvisible --name '^Holiday$' ||
  fail "pcmanfm did not open the folder"
manager="$(xdotool search --onlyvisible --name '^Holiday$' | head -n 1)"
xdotool windowsize --sync "$manager" 1000 600 windowmove --sync "$manager" 140 100
xdotool windowactivate --sync "$manager"
# Time for the photo's thumbnail.
sleep 1.5
# The icon view lists the files by name: the photo first, right of the side pane.
place "$manager"
xdotool mousemove $((X + 200)) $((Y + 100)) click 1
sleep 0.5

# The hot key, with the pointer where the wheel leaves the selected photo in sight.
xdotool mousemove $((X + 690)) $((Y + 330)) key ctrl+alt+c
wait_for 10 new_window "$tray" wheel_sized ||
  fail "no wheel window appeared after Ctrl+Alt+C (on the photo selected in pcmanfm)"
wheel="$FOUND"
# The opening spring settles, then the pointer rests on the inner ring's first output (at
# the top, 103 pixels above the centre), which lights up.
sleep 1
place "$wheel"
wheel_left=$X wheel_top=$Y wheel_right=$((X + WIDTH)) wheel_bottom=$((Y + HEIGHT))
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2 - 103))
sleep 0.6
mkdir -p "$out"
# The file manager's window and the wheel, with a margin of desktop.
margin=20
outline "$manager"
shoot "$out/wheel.png" \
  $(((LEFT < wheel_left ? LEFT : wheel_left) - margin)) \
  $(((TOP < wheel_top ? TOP : wheel_top) - margin)) \
  $(((RIGHT > wheel_right ? RIGHT : wheel_right) + margin)) \
  $(((BOTTOM > wheel_bottom ? BOTTOM : wheel_bottom) + margin))

# A click converts the photo to that output; the message shows by the pointer.
before="$(visible)"
xdotool click 1
wait_for 30 new_window "$before" message_sized || fail "no message appeared after the conversion"
toast="$FOUND"
sleep 0.5
# The top of the file manager's window, down to the message and the pointer below it.
place "$toast"
message_bottom=$((Y + HEIGHT))
outline "$manager"
shoot "$out/toast.png" $((LEFT - margin)) $((TOP - margin)) $((RIGHT + margin)) \
  $((message_bottom + 110))
