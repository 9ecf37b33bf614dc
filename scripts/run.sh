#!/usr/bin/env bash
# Builds the release game and starts it; every argument goes to the game (see --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target canglan >/dev/null
exec "$root/build/release/canglan" "$@"
