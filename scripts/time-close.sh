#!/bin/bash
# Times the program's close with a large settings file: from the window
# manager's close request to the end of the process, for each of RUNS
# closes (default 5), and prints each time and their median in
# milliseconds. The close includes the program's settings write and its
# fixed settle wait of 500 ms. Needs a display with a window manager:
#
#   scripts/with-xvfb.sh --wm scripts/time-close.sh [EXECUTABLE] [MEGABYTES] [RUNS]
#
# EXECUTABLE defaults to the dev build, MEGABYTES (the settings file's size)
# to 50. The settings file holds the program's own keys behind sections of
# other keys, and is written anew before each start; every run starts from
# one configuration folder made ready by a first start that is not counted.
set -eu

exe=${1:-"$(dirname "$0")/../build/dev/src/app/hueharvester"}
megabytes=${2:-50}
runs=${3:-5}
[ -x "$exe" ] || { echo "no executable: $exe" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under scripts/with-xvfb.sh --wm" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" LANG=C.UTF-8 LC_ALL=C.UTF-8
ini="$XDG_CONFIG_HOME/$(basename "$exe")/$(basename "$exe").ini"
large="$home/large.ini"

# The program's window, once it is shown.
window_of() {
  local pid=$1 id
  until id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$id" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window showed" >&2; return 1; }
    sleep 0.05
  done
  echo "$id"
}

# One start and close: the close's time in milliseconds.
time_one() {
  local pid id start end
  "$exe" >/dev/null 2>&1 &
  pid=$!
  id=$(window_of "$pid")
  sleep 1
  start=$(date +%s%N)
  wmctrl -i -c "$id"
  wait "$pid" 2>/dev/null || true
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

time_one >/dev/null
awk -v size=$((megabytes * 1024 * 1024)) 'BEGIN {
  ORS = "\r\n"
  for (section = 0; written < size; ++section) {
    line = "[Other section " section "]"; print line; written += length(line) + 2
    for (key = 0; key < 20; ++key) {
      line = "Key" key "=a value of some length, " section; print line; written += length(line) + 2
    }
  }
}' >"$large"
cat "$ini" >>"$large"
times=()
for _ in $(seq 1 "$runs"); do
  cp "$large" "$ini"
  times+=("$(time_one)")
done
echo "close request to the process's end with a ${megabytes} MB settings file (ms): ${times[*]}"
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median: ${sorted[$((runs / 2))]} ms"
