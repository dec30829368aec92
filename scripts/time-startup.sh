#!/bin/bash
# Times programs' starts: from the start of the executable to its first
# top-level window mapped on the X display, RUNS starts of each (default
# 11), and prints each time and the medians in milliseconds. Several
# executables are started in turn (A B A B ...), so that each sees the same
# load; the last lines give the first one's median over each other's. Needs a
# display; for a private one with a window manager:
#
#   scripts/with-xvfb.sh --wm scripts/time-startup.sh [-n RUNS] [EXECUTABLE...]
#
# for example, against Gpick:
#
#   scripts/with-xvfb.sh --wm scripts/time-startup.sh build/ci/src/app/hueharvester gpick
#
# EXECUTABLE defaults to the dev build. Each executable gets a home folder
# of its own (HOME and the XDG folders in it), made ready by one start that
# is not counted and copied afresh before every counted start, so every
# start finds the same settings and caches and none is a first start. The
# map is taken from the X server's own report (scripts/await-map.cpp, built
# here), so nothing polls the display while the programs start.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
runs=11
if [ "${1:-}" = "-n" ]; then
  runs=$2
  shift 2
fi
[ $# -gt 0 ] || set -- "$here/../build/dev/src/app/hueharvester"
for exe in "$@"; do
  command -v "$exe" >/dev/null || { echo "no executable: $exe" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under scripts/with-xvfb.sh --wm" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -O2 -Wall -Wextra -o "$work/await-map" "$here/await-map.cpp" -lxcb
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# One start of executable number $1 in the home folder $2: its time to the
# mapped window, in milliseconds.
start_in() {
  local home=$2
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state" \
    "$work/await-map" "${exes[$1]}" 2>>"$work/errors" ||
    { echo "start of ${exes[$1]} failed:" >&2; cat "$work/errors" >&2; exit 1; }
}

exes=("$@")
for i in "${!exes[@]}"; do
  mkdir -p "$work/home$i/.config" "$work/home$i/.cache" "$work/home$i/.local/share" "$work/home$i/.local/state"
  start_in "$i" "$work/home$i" >/dev/null
done

declare -A times
for _ in $(seq 1 "$runs"); do
  for i in "${!exes[@]}"; do
    rm -rf "$work/run"
    cp -a "$work/home$i" "$work/run"
    times[$i]="${times[$i]:-} $(start_in "$i" "$work/run")"
  done
done

median() {
  printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"
}

medians=()
for i in "${!exes[@]}"; do
  m=$(median ${times[$i]})
  medians+=("$m")
  echo "${exes[$i]}: start to mapped window (ms):${times[$i]}"
  echo "${exes[$i]}: median $m ms"
done
for i in "${!exes[@]}"; do
  [ "$i" -eq 0 ] && continue
  awk -v a="${medians[0]}" -v b="${medians[$i]}" -v na="${exes[0]}" -v nb="${exes[$i]}" \
    'BEGIN { printf "%s over %s: %.2f\n", na, nb, a / b }'
done
