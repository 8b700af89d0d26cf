#!/usr/bin/env bash
# bench.sh: builds the default preset and runs the benchmarks, each beside its floor:
#   the rules (weekly turn, save, load, chart ranking, start-up initialisation) with Google
#   Benchmark in build/bench-run/ (on the checkout's disk, where saves live), then the start-up
#   of the game's title screen against a minimal Qt Widgets window, then a click on the office's
#   main commands to the painted page against a plain repaint of the same window.
#   scripts/bench.sh [extra Google Benchmark flags, e.g. --benchmark_filter=Save]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target gigwright-bench gigwright-bench-title \
    gigwright-bench-window gigwright-bench-startup gigwright-bench-pages

bin="$root/build/default/bench"
mkdir -p build/bench-run
(cd build/bench-run && "$bin/gigwright-bench" "$@")
"$bin/gigwright-bench-startup" "$bin/gigwright-bench-title" "$bin/gigwright-bench-window" 11
# The offscreen platform's notes on window features it lacks are noise here.
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$bin/gigwright-bench-pages" 21 \
    2> >(grep -v -e "^This plugin does not support" -e "XDG_RUNTIME_DIR" >&2)
