#!/usr/bin/env bash
# analyse.sh: static analysis of the project's own sources with clang-tidy (checks in
# .clang-tidy) and cppcheck. Any finding fails the run; each suppression below says why.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh clang-tidy cppcheck
# clang-tidy reads the compile commands, and the screens' generated headers, of the default build.
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null

mapfile -t sources < <(git ls-files '*.cpp')
echo "clang-tidy: ${#sources[@]} files"
printf '%s\n' "${sources[@]}" |
    xargs -P 2 -n 4 clang-tidy -p build/default --quiet 2>/dev/null

echo "cppcheck"
# Suppressed, each a false finding of cppcheck 2.10:
#   containerOutOfBounds in game_state.h: it takes std::array<T, kSlots + 1> for kSlots elements,
#     so member[kSlots] looks out of range; the array has kSlots + 1.
#   CastIntegerToAddressAtReturn in game_app.h: QPointer<T> converts to T*; it reads an integer.
cppcheck --enable=warning,performance,portability --std=c++20 --library=qt --library=googletest \
    --inline-suppr --error-exitcode=1 --quiet -j 2 -I . --suppress=missingIncludeSystem \
    --suppress=containerOutOfBounds:game/state/game_state.h \
    --suppress=CastIntegerToAddressAtReturn:game/screens/game_app.h \
    --template='{file}:{line}: {severity}: {message} [{id}]' \
    platform common game editor app fuzz bench tests
echo "analysis: no findings"
