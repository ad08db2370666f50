#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every
# test headless: offscreen Qt and the null audio device. ctest's summary is the last output.
# A compiler warning in the project's own code fails the build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" test -DMORVEX_WARNINGS_AS_ERRORS=ON
cd "$root/build/test"
exec ctest --output-on-failure -j "$(nproc)" "$@"
