#!/bin/bash
# Runs one command against a private Xvfb server, so tests that need real
# screen pixels never share a display and can run in parallel.
#
#   with-xvfb.sh [--screen WxHxD]... [--xinerama] [--monitor WxH+X+Y]... [--wm] [--] command [args...]
#
# --monitor splits the first screen into RandR monitors, the first one
# primary. Qt 6 builds its screen list from RandR monitors only and ignores
# Xinerama heads, so this is how a test gets several QScreens side by side
# (Xvfb puts all Xinerama heads at 0,0).
#
# --wm runs a window manager (openbox) on the server, for tests of what a
# desktop's window manager does: frames, placement, activation.
#
# The server picks a free display number itself (-displayfd) and is stopped
# by its PID when the command ends, whatever its exit status.
set -u

screens=()
extra=()
monitors=()
wm=0
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screens+=("$2"); shift 2 ;;
    --xinerama) extra+=(+xinerama); shift ;;
    --monitor) monitors+=("$2"); shift 2 ;;
    --wm) wm=1; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ ${#screens[@]} -eq 0 ] && screens=(1280x1024x24)

args=()
i=0
for s in "${screens[@]}"; do
  args+=(-screen "$i" "$s")
  i=$((i + 1))
done

workdir=$(mktemp -d)
displayfile="$workdir/display"
Xvfb -displayfd 3 -nolisten tcp -noreset "${args[@]}" "${extra[@]}" \
  3>"$displayfile" 2>"$workdir/xvfb.log" &
xvfb_pid=$!

wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT

for _ in $(seq 1 200); do
  [ -s "$displayfile" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb failed to start:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ ! -s "$displayfile" ]; then
  echo "Xvfb did not report a display" >&2
  exit 1
fi

export DISPLAY=":$(head -n 1 "$displayfile")"

n=0
for m in "${monitors[@]}"; do
  # WxH+X+Y becomes xrandr's W/mmW x H/mmH + X + Y (at about 96 dpi).
  w=${m%%x*}; rest=${m#*x}; h=${rest%%+*}; pos=${rest#*+}
  outputs=none
  [ $n -eq 0 ] && outputs=screen
  if ! xrandr --setmonitor "HH-$n" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$pos" "$outputs" >/dev/null; then
    echo "could not set up monitor $m" >&2
    exit 1
  fi
  n=$((n + 1))
done
if [ "$wm" -eq 1 ]; then
  # An empty but valid configuration: openbox's defaults, and no error box
  # on the screen that could take the focus from the windows under test.
  printf '<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc"/>\n' >"$workdir/rc.xml"
  openbox --sm-disable --config-file "$workdir/rc.xml" >"$workdir/wm.log" 2>&1 &
  wm_pid=$!
  # The window manager is ready once it has announced itself on the root window.
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    echo "the window manager did not start:" >&2
    cat "$workdir/wm.log" >&2
    exit 1
  fi
fi

export QT_QPA_PLATFORM=xcb
"$@"
