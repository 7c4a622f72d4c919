# Shared by the desktop benchmarks (sourced): a private Xvfb session with openbox and
# trayer's panel, a home for the tray application, and a look for the wheel's window.
# start_desktop WORK LABEL: Xvfb on a free display, openbox and trayer's panel, stopped when
# the script ends; when a tool is missing it prints LABEL and why and returns 1, when Xvfb does
# not start, 2. desktop_home WORK: a home for the tray application that was already welcomed.
desktop_helpers=()
stop_desktop() {
  for pid in "${desktop_helpers[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}

start_desktop() {
  local work="$1" label="$2"
  for tool in Xvfb openbox trayer xdotool xprop; do
    if ! command -v "$tool" >/dev/null; then
      echo "$label: skipped, $tool is not installed"
      return 1
    fi
  done
  trap stop_desktop EXIT
  # -displayfd: Xvfb picks a free display and writes its number once it accepts clients.
  rm -f "$work/display"
  Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 3>"$work/display" 2>/dev/null &
  desktop_helpers+=("$!")
  for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  local number
  number="$(tr -d '\n' < "$work/display")"
  if [ -z "$number" ]; then
    echo "$label: Xvfb did not start"
    return 2
  fi
  export DISPLAY=":$number"
  openbox >/dev/null 2>&1 &
  desktop_helpers+=("$!")
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
  trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
    --transparent false >/dev/null 2>&1 &
  desktop_helpers+=("$!")
  for _ in $(seq 300); do
    xdotool search --class trayer >/dev/null 2>&1 && break
    sleep 0.05
  done
}

desktop_home() {
  local work="$1"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
  mkdir -p "$XDG_CONFIG_HOME/Kelvo"
  printf '[General]\nconvert.welcomed=true\n' > "$XDG_CONFIG_HOME/Kelvo/Kelvo Convert.conf"
  unset QT_QPA_PLATFORM
}

# The wheel's window: the panel is 528 points square (the 480-point canvas and its shadow).
wheel_shown() {
  local window
  for window in $(xdotool search --onlyvisible --class kelvo-convert 2>/dev/null); do
    xdotool getwindowgeometry "$window" 2>/dev/null | grep -q "Geometry: 528x528" && return 0
  done
  return 1
}

