#!/usr/bin/env bash
# test.sh: sets up, builds and runs every test headless.
#   scripts/test.sh          with the default build (g++, warnings as errors)
#   scripts/test.sh asan     with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
preset="${1:-default}"

bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset" --output-on-failure -j2
