#!/bin/bash
# Times the program's start: from starting the executable to its main window
# mapped on the X display, for each of RUNS starts (default 11), and prints
# each time and their median in milliseconds. Needs a display; for a private
# one:
#
#   scripts/with-xvfb.sh scripts/time-startup.sh [EXECUTABLE] [RUNS]
#
# EXECUTABLE defaults to the dev build. Every start uses one fresh
# configuration folder, made ready by one start that is not counted, so the
# counted starts are ordinary ones, not first starts.
set -eu

exe=${1:-"$(dirname "$0")/../build/dev/src/app/hueharvester"}
runs=${2:-11}
[ -x "$exe" ] || { echo "no executable: $exe" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under scripts/with-xvfb.sh" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" LANG=C.UTF-8 LC_ALL=C.UTF-8

# One start: its time to the mapped window, in milliseconds.
time_one() {
  local start end pid
  start=$(date +%s%N)
  "$exe" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window showed" >&2; return 1; }
  done
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

time_one >/dev/null
times=()
for _ in $(seq 1 "$runs"); do
  times+=("$(time_one)")
done
echo "start to mapped window (ms): ${times[*]}"
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median: ${sorted[$((runs / 2))]} ms"
