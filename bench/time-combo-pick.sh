#!/bin/bash
# Times the colour combo of the real program on a list with a very long
# line (bench/make_color_list.py FILE 455 --long-line 10000000 puts it
# second): the first drop-down from the click to the list window mapped,
# the pick of the long row (Down, Return) until the list window is gone,
# the next drop-down, and the peak resident memory after the hint had time
# to show. Needs a display with a window manager:
#
#   scripts/with-xvfb.sh --wm -- bench/time-combo-pick.sh LIST EXECUTABLE
set -u
list=$1; exe=$2
home=$(mktemp -d); export HOME=$home XDG_CONFIG_HOME=$home/.config LANG=C.UTF-8 LC_ALL=C.UTF-8
ini=$XDG_CONFIG_HOME/hueharvester/hueharvester.ini
now_ms() { echo $(($(date +%s%N) / 1000000)); }
"$exe" >/dev/null 2>&1 & pid=$!
until w=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -1) && [ -n "$w" ]; do sleep 0.01; done
kill $pid; wait $pid 2>/dev/null
cp "$list" $home/list.txt
python3 - "$ini" "$home/list.txt" <<'PY'
import sys
ini, copy = sys.argv[1], sys.argv[2]
import os; os.makedirs(os.path.dirname(ini), exist_ok=True); lines = [l for l in (open(ini, newline="").read() if os.path.exists(ini) else "").split("\r\n") if l and not l.startswith("kleurenlijst=")]
if "[Color]" not in lines: lines.append("[Color]")
at = lines.index("[Color]") + 1
lines[at:at] = ["kleurenlijst=" + copy]
open(ini, "w", newline="").write("\r\n".join(lines) + "\r\n")
PY
"$exe" >/dev/null 2>&1 & pid=$!
until w=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -1) && [ -n "$w" ]; do sleep 0.01; done
sleep 1
eval "$(xdotool getwindowgeometry --shell "$w")"
n0=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)
t0=$(now_ms)
xdotool mousemove --window "$w" 97 $((HEIGHT - 15)) click 1
until [ "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)" -gt "$n0" ]; do sleep 0.01; done
t1=$(now_ms); echo "first drop-down shown: $((t1 - t0)) ms"
xdotool key Down Return
t2=$(now_ms)
until [ "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)" -eq "$n0" ]; do sleep 0.01; done
sleep 0.2
t3=$(now_ms)
xdotool mousemove --window "$w" 97 $((HEIGHT - 15)) click 1
until [ "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)" -gt "$n0" ]; do sleep 0.01; done
t4=$(now_ms); echo "long row picked, then drop-down again: $((t4 - t3)) ms (pick closed after $((t3 - t2 - 200)) ms)"
xdotool key Escape
xdotool mousemove --window "$w" 60 $((HEIGHT - 15)); sleep 2
echo "VmHWM $(awk '/VmHWM/{print $2}' /proc/$pid/status) kB"
kill $pid; wait $pid 2>/dev/null; rm -rf $home
