#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every
# test headless: offscreen Qt and the null audio device. ctest's summary is the last output.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" test
cd "$root/build/test"
exec ctest --output-on-failure -j "$(nproc)" "$@"
