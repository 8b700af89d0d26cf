#!/usr/bin/env bash
# fuzz.sh: builds the fuzz preset (clang 14, libFuzzer) and runs one fuzz target for a while.
#   scripts/fuzz.sh TARGET [SECONDS]   TARGET: save_slot, game_bands or editor_bands
# New inputs go to build/fuzz-work/TARGET; the checked-in seeds in fuzz/corpus/TARGET stay as
# they are. A crash leaves its input in build/fuzz-work/ as crash-*.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
target="${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}"
seconds="${2:-600}"

bash scripts/setup.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target"

mkdir -p "build/fuzz-work/$target"
cd build/fuzz-work
exec nice "$root/build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$root/build/fuzz-work/" "$target" "$root/fuzz/corpus/$target"
