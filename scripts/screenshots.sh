#!/usr/bin/env bash
# screenshots.sh: renders every screen of both programs to PNG under Qt's offscreen platform.
#   scripts/screenshots.sh           at 100%, into docs/screenshots/ (the README shows these)
#   scripts/screenshots.sh 2         at 200% (QT_SCALE_FACTOR=2), into build/screenshots-x2/
#   scripts/screenshots.sh 2 DIR     at 200%, into DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scale="${1:-1}"
case "$scale" in
    1) out="${2:-docs/screenshots}" ;;
    *) out="${2:-build/screenshots-x$scale}" ;;
esac

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target gigwright-screenshots

mkdir -p "$out"
# The offscreen platform warns about window features it lacks; those lines are noise here.
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$scale" \
    build/default/tools/gigwright-screenshots "$out" \
    2> >(grep -v -e "^This plugin does not support" -e "XDG_RUNTIME_DIR" >&2)
