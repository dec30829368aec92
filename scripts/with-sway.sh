#!/bin/bash
# Runs one command inside a private headless Wayland session, as a Wayland
# desktop gives it to its programs: the sway compositor with Xwayland, a
# D-Bus session bus, pipewire and the desktop portals (the Screenshot
# portal among them). No GPU and no input devices are needed.
#
#   with-sway.sh [--size WxH] [--scale N] [--config FILE] [--] command [args...]
#
# --size sets the one output's size in its pixels (1280x1024), --scale the
# compositor's scale of it (1; Xwayland's screen is the size divided by
# it); --config adds the lines of
# FILE to sway's configuration (window rules of a test). The background is
# #1E90FF. The command gets WAYLAND_DISPLAY (an absolute path), DISPLAY
# (Xwayland), DBUS_SESSION_BUS_ADDRESS, XDG_CURRENT_DESKTOP=sway,
# SWAYSOCK and a private XDG_RUNTIME_DIR, and QT_QPA_PLATFORM unset, as a
# user's session has it. Everything started here is stopped at the end,
# whatever the command's exit status.
#
# sway refuses to run as root: run as root (as CI does), it runs as nobody
# with a runtime folder of its own, and root's clients reach it through the
# absolute socket path; Xwayland, started by sway, then admits root only
# after xhost, which sway's first command runs as nobody.
set -u
. "$(dirname "$0")/session-helpers.sh"

size=1280x1024
scale=1
extra_config=""
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    --config) extra_config=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if [ $# -eq 0 ]; then
  echo "usage: with-sway.sh [--size WxH] [--scale N] [--config FILE] [--] command [args...]" >&2
  exit 2
fi

workdir=$(mktemp -d)
chmod 711 "$workdir"
# The compositor's own folders; nobody's when it runs as nobody.
sway_runtime="$workdir/sway-runtime"
shared="$workdir/shared"
mkdir -m 700 "$sway_runtime"
mkdir -m 755 "$shared"
runtime="$workdir/runtime"
mkdir -m 700 "$runtime"

sway_pid=""
pipewire_pid=""
bus_pid=""
# Each service leads a process group of its own (setsid), which holds the
# children it starts (swaybg and Xwayland, the activated portals), so the
# whole group is stopped.
stop_group() {
  [ -n "$1" ] || return 0
  kill -TERM -- "-$1" 2>/dev/null
  for _ in $(seq 1 50); do
    kill -0 -- "-$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL -- "-$1" 2>/dev/null
}
cleanup() {
  stop_group "$bus_pid"
  stop_group "$pipewire_pid"
  stop_group "$sway_pid"
  rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
  echo "with-sway.sh: $1" >&2
  show_logs "$workdir" 30
  exit 1
}

# sway's first command, run as sway's user once it has set DISPLAY: lets
# root in and tells the display.
cat >"$shared/xready.sh" <<'EOF'
#!/bin/sh
for _ in $(seq 1 100); do
  if xhost +si:localuser:root >/dev/null 2>&1; then
    printf '%s\n' "$DISPLAY" >"$1/display.new" && mv "$1/display.new" "$1/display"
    exit 0
  fi
  sleep 0.1
done
echo "Xwayland did not answer xhost" >"$1/xready.failed"
EOF
chmod 755 "$shared/xready.sh"

config="$shared/config"
{
  echo "xwayland force"
  echo "output * mode $size position 0 0 scale $scale bg #1E90FF solid_color"
  echo "default_border none"
  echo "exec $shared/xready.sh $shared"
  [ -n "$extra_config" ] && cat "$extra_config"
} >"$config"
chmod 644 "$config"

as_sway_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$sway_runtime" "$shared"
  as_sway_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
setsid "${as_sway_user[@]}" env -i \
  PATH="$PATH" HOME="$shared" XDG_RUNTIME_DIR="$sway_runtime" \
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
  sway --config "$config" >"$workdir/sway.log" 2>&1 &
sway_pid=$!

socket_of_sway() {
  local s
  for s in "$sway_runtime"/wayland-[0-9]*; do
    case "$s" in *.lock) continue ;; esac
    [ -S "$s" ] && { printf '%s\n' "$s"; return 0; }
  done
  return 1
}
wait_for 100 socket_of_sway >/dev/null || fail "sway made no Wayland socket within 10 s"
wait_for 150 test -s "$shared/display" || fail "Xwayland was not ready within 15 s"

export WAYLAND_DISPLAY
WAYLAND_DISPLAY=$(socket_of_sway)
export DISPLAY
DISPLAY=$(cat "$shared/display")
export SWAYSOCK
SWAYSOCK=$(ls "$sway_runtime"/sway-ipc.*.sock 2>/dev/null | head -n 1)
export XDG_RUNTIME_DIR="$runtime"
export XDG_CURRENT_DESKTOP=sway
export XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM

# xdg-desktop-portal-wlr ends at once without a running pipewire.
setsid pipewire >"$workdir/pipewire.log" 2>&1 &
pipewire_pid=$!
wait_for 100 test -S "$runtime/pipewire-0" || fail "pipewire made no socket within 10 s"

# The portals are started by the bus when first asked, with the bus's
# environment: the one above.
setsid dbus-daemon --session --nofork --nosyslog --print-address=3 \
  3>"$workdir/bus-address" >"$workdir/dbus.log" 2>&1 &
bus_pid=$!
wait_for 100 test -s "$workdir/bus-address" || fail "the D-Bus session bus did not start within 10 s"
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$workdir/bus-address")

"$@"
