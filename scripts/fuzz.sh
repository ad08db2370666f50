#!/usr/bin/env bash
# Builds one fuzz target of fuzz/ with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and runs it for the given seconds on one core. A
# compiler warning in the project's own code fails the build.
#
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   scripts/fuzz.sh all SECONDS [libFuzzer options...]   every target in turn, then a summary
#   scripts/fuzz.sh list            the targets
#
# The corpus grows in build/fuzz/corpus/TARGET, starting from the seeds the build writes into
# build/fuzz/seeds/TARGET. An input that makes the target fail lands in
# build/fuzz/findings/TARGET/; once the fault is mended, copy it (small) into fuzz/TARGET/kept/,
# where the test suite replays it. The last line gives the executions per second.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:?TARGET or list}"
if [ "$target" = list ]; then
    find "$root/fuzz" -mindepth 2 -maxdepth 2 -name 'fuzz_*.cpp' -printf '%h\n' | xargs -n1 basename | sort
    exit 0
fi
seconds="${2:?SECONDS}"
shift 2
if [ "$target" = all ]; then
    summary=()
    failed=0
    for t in $("$0" list); do
        if "$0" "$t" "$seconds" "$@"; then
            summary+=("$(tail -n 1 "$root/build/fuzz/findings/$t/summary")")
        else
            failed=1
            summary+=("$(tail -n 1 "$root/build/fuzz/findings/$t/summary" 2>/dev/null || echo "fuzz_$t: failed")")
        fi
    done
    printf '%s\n' "${summary[@]}"
    exit "$failed"
fi
[ -f "$root/fuzz/$target/fuzz_$target.cpp" ] || { echo "no fuzz target $target" >&2; exit 2; }

# clang and its libFuzzer runtime are in the package list.
"$root/scripts/install-deps.sh"

build="$root/build/fuzz"
# Configured once; afterwards the build itself notices changed CMake files.
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g" \
    -DMORVEX_SANITIZE=ON -DMORVEX_FUZZ=ON -DMORVEX_BUILD_TESTS=OFF -DMORVEX_BUILD_BENCHMARKS=OFF \
    -DMORVEX_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" --target "fuzz_$target" -j "${FUZZ_BUILD_JOBS:-4}"

corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
log="$findings/last-run.log"
set +e
"$build/bin/fuzz_$target" "$corpus" "$build/seeds/$target" -max_total_time="$seconds" \
    -artifact_prefix="$findings/" -timeout=30 -rss_limit_mb=4096 -max_len=65536 \
    -print_final_stats=1 "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
execs=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
echo "fuzz_$target: ${execs:-?} executions per second; exit status $status" | tee "$findings/summary"
exit "$status"
