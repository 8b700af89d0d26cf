#!/usr/bin/env bash
# screenshots.sh: renders every page of the game's window, its boxes and Gigwright Editor to PNG,
# as a desktop shows them: under Xvfb with the openbox window manager, frames and boxes included.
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

bash scripts/setup.sh xvfb xauth openbox
cmake --preset default >/dev/null
cmake --build --preset default --target gigwright-screenshots

mkdir -p "$out"
out="$(cd "$out" && pwd)"
screen="$((1280 * scale))x$((900 * scale))x24"
# The window manager first, then the shots once it has taken the screen.
xvfb-run -a -s "-screen 0 $screen" bash -c '
    openbox >/dev/null 2>&1 &
    sleep 1
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$1" "$2" "$3"
    status=$?
    kill %1 2>/dev/null
    exit $status' shots "$scale" "$root/build/default/tools/gigwright-screenshots" "$out" \
    2> >(grep -v -e "XDG_RUNTIME_DIR" >&2)
