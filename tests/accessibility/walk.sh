#!/usr/bin/env bash
# walk.sh: the accessibility walk (walk_pages.py) on a desktop of its own: Xvfb, a D-Bus session
# with the accessibility bus turned on, and openbox; a scratch HOME and two scratch game folders,
# each holding an autosave to continue.
#   walk.sh GAME EDITOR AUTOSAVE_MAKER     EDITOR may be "" when the editor is not built
# Prints "SKIPPED: ..." and succeeds when a tool it needs is missing (scripts/setup.sh installs
# them all).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
game="$1" editor="$2" make_autosave="$3"

for tool in xvfb-run xauth dbus-run-session dbus-send openbox /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (xvfb, xauth, dbus, openbox, at-spi2-core)"
        exit 0
    fi
done
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "SKIPPED: the AT-SPI client for Python is not installed (python3-gi, gir1.2-atspi-2.0)"
    exit 0
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$scratch/healthy" "$scratch/broke"
chmod 700 "$XDG_RUNTIME_DIR"
# The toolkit's notes on the offscreen platform are noise; a failure says why, and stops here.
autosave() {
    if ! QT_QPA_PLATFORM=offscreen "$make_autosave" "$@" 2>"$scratch/made.log"; then
        grep -v -e "^This plugin does not support" -e "XDG_RUNTIME_DIR" "$scratch/made.log" >&2
        exit 1
    fi
}
autosave "$scratch/healthy" >"$scratch/strip"
autosave --broke "$scratch/broke" >/dev/null

editor_option=()
[ -n "$editor" ] && editor_option=(--editor "$editor")
# Orca turns the bus on in the same way: the programs see IsEnabled and join it.
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    openbox >/dev/null 2>&1 &
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null
    sleep 1
    QT_QPA_PLATFORM=xcb /usr/bin/python3 -X faulthandler "$@"
    status=$?
    kill %1 2>/dev/null
    exit $status' walk "$here/walk_pages.py" --game "$game" "${editor_option[@]}" \
    --healthy "$scratch/healthy" --strip "$scratch/strip" --broke "$scratch/broke" \
    2> >(grep -v -e "dbus-daemon" -e "XDG_RUNTIME_DIR" -e "SpiRegistry" >&2)
