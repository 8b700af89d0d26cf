#!/usr/bin/env bash
# package.sh: builds the Debian package of Gigwright and Gigwright Editor with CPack into
# build/package/ and prints its path (build/package/gigwright_<version>_<arch>.deb).
#   A Release build for /usr with Debian's hardening flags, without the tests, benchmarks or
#   screenshot renderer; the package's dependencies are found by dpkg-shlibdeps.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# dpkg-dev brings dpkg-shlibdeps and dpkg-buildflags, which reads binaries through file.
bash scripts/setup.sh dpkg-dev file

build=build/package
# The flags Debian builds its own packages with (fortified functions, stack protector, full
# RELRO, bind now); the package's binaries are stripped, so no debug information is made.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get "$1"; }
cxxflags="$(flags CPPFLAGS) $(flags CXXFLAGS)"
ldflags="$(flags LDFLAGS)"

# The prefix is fixed at configure time: the game finds its plots' module from it. Release at
# -O2, as Debian builds its own packages: at -O3 g++ 12 reports overlaps inside std::string that
# cannot happen (-Wrestrict), and warnings are errors.
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
    -DGIGWRIGHT_BUILD_TESTS=OFF \
    -DGIGWRIGHT_BUILD_BENCHMARKS=OFF \
    -DGIGWRIGHT_BUILD_SCREENSHOTS=OFF >/dev/null
cmake --build "$build"

rm -f "$build"/gigwright_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/gigwright_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "package.sh: cpack made no single package in $build" >&2
    exit 1
fi
echo "$root/${debs[0]}"
