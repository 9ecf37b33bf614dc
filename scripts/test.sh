#!/usr/bin/env bash
# Builds the debug preset (ASan + UBSan) and runs every test: unit, e2e and the real-window tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake --preset debug -S "$root" >/dev/null
cmake --build "$root/build/debug"
cd "$root/build/debug"
ctest --output-on-failure -j "$(nproc)"
