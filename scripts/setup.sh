#!/usr/bin/env bash
# setup.sh: installs the Debian packages Gigwright needs to build, test and run (once).
#   scripts/setup.sh [MORE PACKAGES...]   and any the calling script needs besides
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libqt6svg6
          qt6-charts-dev libqt6opengl6-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
          desktop-file-utils appstream man-db groff-base
          xvfb xauth openbox dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
