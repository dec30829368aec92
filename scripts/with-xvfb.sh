#!/bin/bash
# Runs one command against a private Xvfb server, so tests that need real
# screen pixels never share a display and can run in parallel.
#
#   with-xvfb.sh [--screen WxHxD]... [--xinerama] [--] command [args...]
#
# The server picks a free display number itself (-displayfd) and is stopped
# by its PID when the command ends, whatever its exit status.
set -u

screens=()
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screens+=("$2"); shift 2 ;;
    --xinerama) extra+=(+xinerama); shift ;;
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

cleanup() {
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
export QT_QPA_PLATFORM=xcb
"$@"
