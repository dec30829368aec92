#!/bin/bash
# Times the real program on a large colour list: its start with the list
# (from starting the executable to its main window mapped), its resident
# memory then, and one add of the current colour to the list (from the
# Enter that confirms the name to the title showing one entry more), with
# the peak resident memory before and after the add. Needs a display with a
# window manager:
#
#   scripts/with-xvfb.sh --wm -- bench/time-huge-list.sh LIST [EXECUTABLE] [RUNS]
#
# LIST is copied for each run (the add writes it); make one with
# bench/make_color_list.py. EXECUTABLE defaults to the ci build.
set -eu

list=$1
exe=${2:-"$(dirname "$0")/../build/ci/src/app/hueharvester"}
runs=${3:-3}
[ -x "$exe" ] || { echo "no executable: $exe" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under scripts/with-xvfb.sh --wm" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" LANG=C.UTF-8 LC_ALL=C.UTF-8
ini="$XDG_CONFIG_HOME/hueharvester/hueharvester.ini"
copy="$home/list.txt"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
kb() { awk -v k="$2" '$1 == k":" { print $2 }' "/proc/$1/status"; }

# Starts the program and waits for its window; sets pid and window.
start() {
  "$exe" >/dev/null 2>&1 &
  pid=$!
  until window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) && [ -n "$window" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window showed" >&2; exit 1; }
    sleep 0.005
  done
}

stop() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# A first start writes the catalogues and the settings; the list is named
# in the settings after it.
start
stop
python3 - "$ini" "$copy" <<'PY'
import sys
ini, copy = sys.argv[1], sys.argv[2]
text = open(ini, newline="").read() if __import__("os").path.exists(ini) else ""
lines = [l for l in text.split("\r\n") if l and not l.startswith("kleurenlijst=") and not l.startswith("ColorComboBox=")]
if "[Color]" not in lines:
    lines.append("[Color]")
at = lines.index("[Color]") + 1
lines[at:at] = ["kleurenlijst=" + copy, "ColorComboBox=0"]
open(ini, "w", newline="").write("\r\n".join(lines) + "\r\n")
PY

entries=$(python3 -c 'import sys; print(sum(1 for _ in open(sys.argv[1], "rb")))' "$list")
for run in $(seq 1 "$runs"); do
  cp "$list" "$copy"
  sync
  t0=$(now_ms)
  start
  t1=$(now_ms)
  sleep 1
  rss=$(kb "$pid" VmRSS)
  hwm=$(kb "$pid" VmHWM)
  # The add button: the fourth control of the list strip at the bottom of
  # the window (the combo is 194 pixels wide, each button 30).
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" 269 $((HEIGHT - 15)) click 1
  until query=$(xdotool search --onlyvisible --pid "$pid" --name '^HueHarvester$' 2>/dev/null | head -1) && [ -n "$query" ]; do
    sleep 0.01
  done
  xdotool type --window "$query" "Added"
  t2=$(now_ms)
  xdotool key --window "$query" Return
  until xdotool getwindowname "$window" 2>/dev/null | grep -q -- " - $((entries + 1))\$"; do
    sleep 0.005
  done
  t3=$(now_ms)
  addhwm=$(kb "$pid" VmHWM)
  addrss=$(kb "$pid" VmRSS)
  stop
  head -1 "$copy" | grep -q '^Added,' || { echo "the add did not write the list" >&2; exit 1; }
  echo "run $run: start $((t1 - t0)) ms, resident $((rss / 1024)) MB (peak $((hwm / 1024)) MB);" \
       "add $((t3 - t2)) ms, resident after $((addrss / 1024)) MB, peak $((addhwm / 1024)) MB"
done
