#!/usr/bin/env bash
# play.sh: sets up, builds and starts Gigwright in the data folder of the checkout.
#   scripts/play.sh          the game
#   scripts/play.sh editor   Gigwright Editor, on the same bands.dat
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default

# Both programs use their working directory: the game's saves and bands.dat live in data/.
mkdir -p data
if [ ! -s data/bands.dat ] && [ -f build/default/bands.dat ]; then
    cp build/default/bands.dat data/bands.dat
fi
cd data
case "${1:-game}" in
    editor) exec "$root/build/default/editor/gigwright-editor" ;;
    game) exec "$root/build/default/gigwright" ;;
    *) echo "usage: scripts/play.sh [game|editor]" >&2; exit 2 ;;
esac
