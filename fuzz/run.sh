#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and runs each one on its seed
# corpus: fuzz/run.sh [SECONDS] [TARGET...]
#   SECONDS  time per target (default 10; CI's bounded run), e.g. 600 for ten minutes
#   TARGET   some of ContentLoaderFuzz LanguageReaderFuzz SettingsReaderFuzz
#            ReplayParserFuzz RemoteScheduleFuzz RemoteSettingsFuzz VideoFileFuzz (default: all)
# Inputs found along the way go to build/fuzz/corpus/<target>, so the seeds in
# fuzz/corpus stay as committed; a crash is written to build/fuzz/crash-* and the
# run exits non-zero. Extra libFuzzer options: FUZZ_OPTIONS="-jobs=4 -workers=4".
# HEXHUNT_JOBS caps the parallel compiles, as for the other builds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(ContentLoaderFuzz LanguageReaderFuzz SettingsReaderFuzz ReplayParserFuzz RemoteScheduleFuzz
    RemoteSettingsFuzz VideoFileFuzz)
dir=build/fuzz
if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXHUNT_FUZZ=ON \
        -DHEXHUNT_TESTS=OFF -DHEXHUNT_BENCH=OFF >/dev/null
fi
ninja -C "$dir" --quiet -j "${HEXHUNT_JOBS:-$(nproc)}" fuzzers
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for target in "${targets[@]}"; do
    mkdir -p "$dir/corpus/$target"
    echo "fuzzing $target for $seconds s"
    log="$dir/$target.log"
    status=0
    # shellcheck disable=SC2086
    "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$dir/crash-$target-" ${FUZZ_OPTIONS:-} "$dir/corpus/$target" "fuzz/corpus/$target" \
        >"$log" 2>&1 || status=$?
    grep -E "^stat::(number_of_executed_units|new_units_added)" "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        echo "$target failed (exit $status); its log is $log"
        exit 1
    fi
done
