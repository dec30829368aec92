#!/bin/bash
# The list editor's clicks timed from outside the program, in the C and the
# en_US locale: each on a private Xvfb server with a window manager, RUNS
# runs a cell (default 10), with the machine's load before each locale.
#
#   bench/time-list-editor-clicks.sh [PROGRAM] [RUNS]
#
# PROGRAM defaults to the bench build's; the timing tool is always the
# bench build's (cmake --preset bench && cmake --build --preset bench).
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
program=${1:-"$root/build/bench/src/app/hueharvester"}
runs=${2:-10}
tool="$root/build/bench/bench/bench_screen_click_times"
[ -x "$tool" ] || { echo "no timing tool: $tool (build the bench preset)" >&2; exit 1; }
[ -x "$program" ] || { echo "no program: $program" >&2; exit 1; }

for locale in C.UTF-8 en_US.UTF-8; do
  echo "== $locale, load: $(cut -d' ' -f1-3 /proc/loadavg)"
  LC_ALL=$locale LANG=$locale "$root/scripts/with-xvfb.sh" --wm -- "$tool" "$program" --runs "$runs"
done
