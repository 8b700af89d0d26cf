#!/usr/bin/env bash
# bench.sh: builds the default preset and runs the benchmarks, each beside its floor:
#   the rules (weekly turn, save, load, chart ranking, start-up initialisation) with Google
#   Benchmark in build/bench-run/ (on the checkout's disk, where saves live), then the start-up
#   of the game's title screen against a minimal Qt Widgets window.
#   scripts/bench.sh [extra Google Benchmark flags, e.g. --benchmark_filter=Save]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target gigwright-bench gigwright-bench-title \
    gigwright-bench-window gigwright-bench-startup

bin="$root/build/default/bench"
mkdir -p build/bench-run
(cd build/bench-run && "$bin/gigwright-bench" "$@")
"$bin/gigwright-bench-startup" "$bin/gigwright-bench-title" "$bin/gigwright-bench-window" 11
