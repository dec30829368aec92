# Shell helpers of the session scripts and the tests run in them; sourced.

# Waits up to $1 tenths of a second, by the clock, for the command "$2..."
# to succeed; the command's own time counts.
wait_for() {
  local end=$(($(date +%s%N) / 100000000 + $1))
  shift
  while [ "$(($(date +%s%N) / 100000000))" -lt "$end" ]; do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# The last $2 lines of every non-empty log in the folder $1, on stderr.
show_logs() {
  local log
  for log in "$1"/*.log; do
    [ -s "$log" ] || continue
    echo "---- $(basename "$log")" >&2
    tail -n "$2" "$log" >&2
  done
}
