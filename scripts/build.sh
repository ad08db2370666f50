#!/usr/bin/env bash
# Configures and builds one configuration: "release" (optimised, with benchmarks) or "test"
# (sanitizers, with tests). Usage: scripts/build.sh release|test [extra cmake args...]
# The test configuration keeps line tables only (-g1): enough for the sanitizers' reports, and
# less than half the disk of full debugging information (machines with little free disk).
# MORVEX_BUILD_JOBS sets how many compilers run at once (default: one a core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
config="${1:?release or test}"
shift
case "$config" in
    release) args=(-DCMAKE_BUILD_TYPE=Release -DMORVEX_SANITIZE=OFF -DMORVEX_BUILD_TESTS=OFF
                   -DMORVEX_BUILD_BENCHMARKS=ON) ;;
    test)    args=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1\ -g1\ -pipe -DCMAKE_C_FLAGS_DEBUG=-O1\ -g1\ -pipe
                   -DMORVEX_SANITIZE=ON -DMORVEX_BUILD_TESTS=ON -DMORVEX_BUILD_BENCHMARKS=OFF) ;;
    *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/$config" -G Ninja "${args[@]}" "$@" >/dev/null
cmake --build "$root/build/$config" -j "${MORVEX_BUILD_JOBS:-$(nproc)}"
