#!/usr/bin/env bash
# Builds the release configuration and starts the player; arguments are files or addresses
# to add to the playlist.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" release
exec "$root/build/release/bin/morvex4" "$@"
