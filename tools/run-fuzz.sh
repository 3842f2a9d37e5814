#!/bin/sh
# Runs every fuzz target of a fuzz build for a while, one after another.
#   tools/run-fuzz.sh BUILD_DIR SECONDS_PER_TARGET [TARGET ...]
# Each target starts from its seeds (tests/fuzz/seeds/<target>, and for the
# targets that read script text the script tests too) plus the corpus that
# earlier runs kept in BUILD_DIR/corpus/<target>; what it finds new is kept
# there. A crash, a sanitizer report, a leak, an input slower than the
# timeout or above the memory cap stops the target, leaves the input in
# BUILD_DIR/findings/ and makes this script fail. Set FUZZ_FLAGS for more
# libFuzzer options (-jobs, -seed, ...).
set -u
build=$1
seconds=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
targets=${*:-"scan roundtrip parse decompress debase image wav net draw layout"}
mkdir -p "$build/findings" "$build/logs"
status=0
for target in $targets; do
    binary="$build/fuzz-$target"
    if [ ! -x "$binary" ]; then
        echo "fuzz-$target: not built" >&2
        status=1
        continue
    fi
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    seeds="$root/tests/fuzz/seeds/$target"
    dict=""
    case $target in
        scan | roundtrip) seeds="$seeds $root/tests"; dict="$root/tests/fuzz/dict/kelvo.dict" ;;
        parse | draw | layout) dict="$root/tests/fuzz/dict/kelvo.dict" ;;
        net) dict="$root/tests/fuzz/dict/net.dict" ;;
        image) seeds="$seeds $root/tests/fixtures"; dict="$root/tests/fuzz/dict/image.dict" ;;
        wav) dict="$root/tests/fuzz/dict/wav.dict" ;;
        decompress) dict="$root/tests/fuzz/dict/decompress.dict" ;;
    esac
    log="$build/logs/$target.log"
    # -close_fd_mask=1: scripts that print would flood the log.
    # shellcheck disable=SC2086
    nice -n 19 "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
        -max_len=8192 -close_fd_mask=1 -print_final_stats=1 \
        ${dict:+-dict="$dict"} -artifact_prefix="$build/findings/$target-" \
        ${FUZZ_FLAGS:-} "$corpus" $seeds < /dev/null > "$log" 2>&1
    result=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
    if [ $result -eq 0 ]; then
        echo "fuzz-$target: ${runs:-?} runs, $coverage, no findings"
    else
        echo "fuzz-$target: FAILED after ${runs:-?} runs ($coverage); see $log" >&2
        grep -E 'ERROR|SUMMARY|fuzz fault|Test unit written' "$log" | head -5 >&2
        status=1
    fi
done
exit $status
