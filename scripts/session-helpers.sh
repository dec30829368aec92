# Shell helpers of the session scripts and the tests run in them; sourced.

# Waits up to $1 tenths of a second for the command "$2..." to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq 1 "$tenths"); do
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
