#!/bin/bash
# The two pickers on a Wayland session (run inside scripts/with-sway.sh
# with the window rules in sway-rules): the program is started as a user
# starts it, with QT_QPA_PLATFORM unset, and must run on Xwayland, read the
# screen through the screenshot portal and copy the colour of the pixel
# pointed at, over a native Wayland window, an X window and the
# background. Then the messages where no picture comes: the portal does
# not answer, or there is none.
#
#   picking-wayland.sh <hueharvester> <hh_solid_window> <bare-session-bus.conf>
set -u
. "$(dirname "$0")/../../scripts/session-helpers.sh"

program=$1
solid_window=$2
bare_bus_config=$3

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill -CONT "$pid" 2>/dev/null
    kill "$pid" 2>/dev/null
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() {
  printf "%s " "$(date +%T)"
  echo "PASS: $*"
}
# Stops the whole test when going on makes no sense.
give_up() {
  echo "FAIL: $*" >&2
  show_logs "$work" 20
  exit 1
}

# The compositor's pixel at x, y, as #RRGGBB: the truth the picks are
# measured against.
screen_pixel() {
  grim -g "$1,$2 1x1" -t ppm - 2>/dev/null | convert - -depth 8 -format '#%[hex:p{0,0}]' info: 2>/dev/null | cut -c1-7
}
screen_shows() {
  [ "$(screen_pixel "$1" "$2")" = "$3" ]
}
clipboard() {
  xclip -o -selection clipboard 2>/dev/null
}
clipboard_is() {
  [ "$(clipboard)" = "$1" ]
}
# The first X window whose name matches the pattern.
window_named() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
has_window() {
  [ -n "$(window_named "$1")" ]
}
no_window() {
  [ -z "$(window_named "$1")" ]
}

# The compositor draws its own cursor into its screenshots; it stays in the
# corner, away from every point read (the X pointer that xdotool moves is
# Xwayland's own).
swaymsg "seat * cursor set 1275 1019" >/dev/null 2>&1

native=(190 190 "#2E8B57")
x11=(530 190 "#C71585")
background=(1000 300 "#1E90FF")

QT_QPA_PLATFORM=wayland "$solid_window" hh-native "${native[2]}" >"$work/native.log" 2>&1 &
pids+=($!)
QT_QPA_PLATFORM=xcb "$solid_window" hh-x11 "${x11[2]}" >"$work/x11.log" 2>&1 &
pids+=($!)
for point in native x11 background; do
  declare -n p=$point
  wait_for 100 screen_shows "${p[0]}" "${p[1]}" "${p[2]}" ||
    give_up "the $point point ${p[0]},${p[1]} shows $(screen_pixel "${p[0]}" "${p[1]}"), not ${p[2]}"
done

# Starts the program as a user does; the remaining arguments are
# variables for it (env syntax).
start_program() {
  env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" "$@" "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  wait_for 150 has_window '^HueHarvester [0-9]' || give_up "the main window did not appear on Xwayland"
  main_window=$(window_named '^HueHarvester [0-9]')
  sleep 0.5
  find_controls
}
stop_program() {
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
}

# The "Click and Drag" panel is the tallest white area of the main window
# wider than 90 of its pixels, and the "Click and Pick" button the white area of
# that width right of it (its gradient is within 2 % of white). Found in a picture of the window, so no layout is
# assumed.
find_controls() {
  eval "$(xdotool getwindowgeometry --shell "$main_window")"
  local wx=$X wy=$Y
  grim -g "$wx,$wy ${WIDTH}x$HEIGHT" -t ppm "$work/main.ppm" || give_up "grim could not take the main window"
  # The picture has the compositor's pixels: more than the window's where
  # the output is scaled.
  local scale
  scale=$(($(identify -format '%w' "$work/main.ppm") / WIDTH))
  [ "$scale" -ge 1 ] || give_up "the picture of the main window is smaller than the window"
  local found
  found=$(convert "$work/main.ppm" -fuzz 2% -fill black +opaque white -fill white -opaque white \
    -define connected-components:verbose=true -connected-components 4 null: 2>/dev/null |
    awk '$NF ~ /white|255,255,255/ {
           split($2, g, /[x+]/)
           if (g[1] > 90 && g[2] > 12) { n++; w[n] = g[1]; h[n] = g[2]; x[n] = g[3]; y[n] = g[4] }
         }
         END {
           p = 0
           for (i = 1; i <= n; i++) if (!p || h[i] > h[p]) p = i
           b = 0
           for (i = 1; i <= n; i++) if (p && x[i] >= x[p] + w[p] && (!b || y[i] < y[b])) b = i
           if (p && b) print x[p] + int(w[p] / 2), y[p] + int(h[p] / 2), x[b] + int(w[b] / 2), y[b] + int(h[b] / 2)
         }')
  [ -n "$found" ] || give_up "no panel and button found in the main window at $wx,$wy"
  read -r panel_x panel_y button_x button_y <<<"$found"
  panel_x=$((wx + panel_x / scale)); panel_y=$((wy + panel_y / scale))
  button_x=$((wx + button_x / scale)); button_y=$((wy + button_y / scale))
  echo "panel at $panel_x,$panel_y, Click and Pick at $button_x,$button_y"
}

# Moves the X pointer to the target in a few steps.
glide_to() {
  local fx=$1 fy=$2 tx=$3 ty=$4 i
  for i in 1 2 3 4; do
    xdotool mousemove $((fx + (tx - fx) * i / 4)) $((fy + (ty - fy) * i / 4))
    sleep 0.05
  done
}

click_and_pick() {
  local -n t=$1
  xdotool mousemove "$button_x" "$button_y" click 1
  if ! wait_for 150 has_window '^Pick a color'; then
    fail "Click and Pick over $1: the picking form did not open"
    return
  fi
  glide_to "$button_x" "$button_y" "${t[0]}" "${t[1]}"
  sleep 0.2
  xdotool click 1
  wait_for 150 no_window '^Pick a color' || fail "Click and Pick over $1: the form stayed open"
  if wait_for 100 clipboard_is "${t[2]}"; then
    pass "Click and Pick over $1 copied ${t[2]}"
  else
    fail "Click and Pick over $1 copied '$(clipboard)', not ${t[2]}"
  fi
}

# The lens's frame is red; its left edge lies half a lens (150 pixels by
# default) left of the cursor.
lens_shown_at() {
  screen_shows $(($1 - 75)) "$2" "#FF0000"
}

click_and_drag() {
  local -n t=$1
  xdotool mousemove "$panel_x" "$panel_y" mousedown 1
  sleep 0.3
  glide_to "$panel_x" "$panel_y" "${t[0]}" "${t[1]}"
  if wait_for 150 lens_shown_at "${t[0]}" "${t[1]}"; then
    pass "the lens shows over $1"
  else
    fail "no lens over $1 (the frame's pixel is $(screen_pixel $((t[0] - 75)) "${t[1]}"))"
  fi
  xdotool mouseup 1
  if wait_for 100 clipboard_is "${t[2]}"; then
    pass "Click and Drag over $1 copied ${t[2]}"
  else
    fail "Click and Drag over $1 copied '$(clipboard)', not ${t[2]}"
  fi
}

# The bus starts the portals when first asked, which can take seconds on a
# busy machine; started now, so the program's first picture is not measured
# against that start.
dbus-send --session --print-reply --reply-timeout=60000 --dest=org.freedesktop.portal.Desktop \
  /org/freedesktop/portal/desktop org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 ||
  give_up "the desktop portal did not start"

start_program
for target in native x11 background; do
  click_and_pick "$target"
  click_and_drag "$target"
done
stop_program

# No picture: a message box (titled with the program's name) and no form
# or lens; the clipboard stays as it was. $1 names the case, $2 the
# longest wait in tenths of a second.
expect_message() {
  local what=$1 tenths=$2
  if wait_for "$tenths" has_window '^HueHarvester$'; then
    pass "$what: a message"
    xdotool key Return
    wait_for 30 no_window '^HueHarvester$' || fail "$what: the message did not close"
  else
    fail "$what: no message"
  fi
}
expect_untouched() {
  local what=$1
  no_window '^Pick a color' || fail "$what: the picking form opened"
  if clipboard_is "untouched"; then
    pass "$what: the clipboard kept its text"
  else
    fail "$what: the clipboard holds '$(clipboard)'"
  fi
}

# The portal does not answer: its process is stopped.
portal_pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.portal.Desktop 2>/dev/null |
  awk '/uint32/ { print $2 }')
[ -n "$portal_pid" ] || give_up "the screenshot portal is not on the bus"
start_program
printf 'untouched' | xclip -selection clipboard
kill -STOP "$portal_pid"
start=$(date +%s%N)
xdotool mousemove "$button_x" "$button_y" click 1
expect_message "portal slow, Click and Pick" 100
waited=$((($(date +%s%N) - start) / 1000000))
kill -CONT "$portal_pid"
[ "$waited" -ge 4500 ] || fail "portal slow: the message came after $waited ms, before the wait was over"
expect_untouched "portal slow, Click and Pick"
stop_program

# No portal on the session bus at all: a bus of its own without one.
dbus-daemon --config-file="$bare_bus_config" --nofork --print-address=3 3>"$work/bare-bus" >"$work/bare-bus.log" 2>&1 &
pids+=($!)
wait_for 50 test -s "$work/bare-bus" || give_up "the bare D-Bus bus did not start"
start_program DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bare-bus")"
printf 'untouched' | xclip -selection clipboard
xdotool mousemove "$panel_x" "$panel_y" mousedown 1
expect_message "portal missing, Click and Drag" 50
xdotool mouseup 1
expect_untouched "portal missing, Click and Drag"
xdotool mousemove "$button_x" "$button_y" click 1
expect_message "portal missing, Click and Pick" 50
expect_untouched "portal missing, Click and Pick"
stop_program

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; the program's output:" >&2
  cat "$work/program.log" >&2
  exit 1
fi
echo "all Wayland picking checks passed"
