#!/usr/bin/env bash
# Builds the release preset and runs the benchmarks in bench/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release"
for b in "$root"/build/release/bench/bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
