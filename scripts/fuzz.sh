#!/bin/sh
# Builds the libFuzzer targets (the fuzz preset, clang) and runs one or all
# of them for a number of seconds each:
#
#   scripts/fuzz.sh <target>|all [seconds] [libFuzzer options...]
#
# Targets: notations inifile newcsv colorlists textfile. Each run starts
# from a copy of fuzz/corpus/<target> in a temporary folder, so the
# corpus in the repository only grows by hand; a crash input is left in
# build/fuzz/artifacts/<target>/. JOBS sets the build's parallel jobs
# (default: all cores).
set -eu
cd "$(dirname "$0")/.."

targets="notations inifile newcsv colorlists textfile"
if [ $# -lt 1 ]; then
    echo "usage: $0 <target>|all [seconds] [libFuzzer options...]" >&2
    echo "targets: $targets" >&2
    exit 2
fi
which=$1
shift
seconds=${1:-30}
[ $# -gt 0 ] && shift

if [ "$which" != all ]; then
    case " $targets " in
    *" $which "*) targets=$which ;;
    *) echo "unknown target: $which (targets: $targets)" >&2; exit 2 ;;
    esac
fi

jobs=${JOBS:-$(nproc)}
test -f build/fuzz/build.ninja || cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"

symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

passed=0
# On tmpfs where there is one: the targets that save files flush them.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR="$work"

for target in $targets; do
    mkdir -p "$work/$target" "build/fuzz/artifacts/$target"
    cp fuzz/corpus/"$target"/* "$work/$target/"
    echo "== fuzz_$target for ${seconds}s"
    status=0
    build/fuzz/fuzz/fuzz_"$target" "$@" \
        -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -dict=fuzz/"$target".dict \
        -artifact_prefix=build/fuzz/artifacts/"$target"/ \
        "$work/$target" >"$work/$target.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$work/$target.log"
        echo "fuzz_$target failed (exit $status); the input is in build/fuzz/artifacts/$target/" >&2
        exit "$status"
    fi
    grep -E 'DONE|stat::number_of_executed_units' "$work/$target.log" || true
    passed=$((passed + 1))
done
echo "fuzzers: $passed passed, 0 failed"
