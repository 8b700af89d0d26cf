#!/usr/bin/env bash
# play.sh: sets up, builds and starts Gigwright with its game folder in data/ of the checkout.
#   scripts/play.sh          the game
#   scripts/play.sh editor   Gigwright Editor, on the same bands.dat
# Only the two programs and what they need are built (not the tests, benchmarks or tools), in the
# same build folder as scripts/test.sh, so either reuses what the other built.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh
cmake --preset default >/dev/null
case "${1:-game}" in
    editor) program=editor/gigwright-editor ;;
    game) program=gigwright ;;
    *) echo "usage: scripts/play.sh [game|editor]" >&2; exit 2 ;;
esac
# The plots' module and the default bands.dat, which a new game folder is seeded from, come too.
cmake --build --preset default --target gigwright gigwright-editor gigwright-plots \
    gigwright_default_bands

# data/ is the game folder (ignored by git); a first start copies the default bands.dat into it.
exec "$root/build/default/$program" --data-dir "$root/data"
