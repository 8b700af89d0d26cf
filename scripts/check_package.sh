#!/usr/bin/env bash
# check_package.sh: builds the Debian package (scripts/package.sh) and checks it as a player gets
# it: apt installs it with its dependencies from the archive; both programs answer --help and
# --version without a display; the installed metadata, menu entries and manual pages pass their
# validators; the game started from its menu entry, in a fresh home under Xvfb, shows its title
# window and seeds the player's game folder with the default bands.dat; and apt's removal leaves
# that folder alone. Every check runs and is reported; any failure fails the run.
# Needs root or sudo, as apt does (CI runs as root). The package is removed again at the end,
# whatever happened.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

bash scripts/setup.sh xvfb xauth xdotool
bash scripts/package.sh
debs=("$root"/build/package/gigwright_*.deb)
deb="${debs[0]}"
version="$(dpkg-deb -f "$deb" Version)"

failures=()
ok() { echo "ok: $1"; }
failed() {
    echo "FAILED: $1" >&2
    failures+=("$1")
}

home="$(mktemp -d)"
installed=no
clean_up() {
    if [ "$installed" = yes ]; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq gigwright >/dev/null || true
    fi
    rm -rf "$home"
}
trap clean_up EXIT

# As a player installs it: the dependencies come from the archive, and only the ones the
# package names (what they merely recommend is left out, so the list must be complete).
echo "Installing $deb"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$deb"
installed=yes

# --help and --version need no display.
for program in gigwright gigwright-editor; do
    if out="$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" --version 2>&1)" &&
        grep -qx "$program $version" <<<"$out"; then
        ok "$program --version prints '$program $version'"
    else
        failed "$program --version without a display: wanted '$program $version', got: $out"
    fi
    if out="$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" --help 2>&1)" &&
        grep -q "^Usage: $program" <<<"$out"; then
        ok "$program --help prints its usage"
    else
        failed "$program --help without a display: wanted status 0 and 'Usage: $program', got: $out"
    fi
done

mapfile -t files < <(dpkg -L gigwright)
metainfo=()
entries=()
binaries=()
for file in "${files[@]}"; do
    case "$file" in
        /usr/share/metainfo/*.metainfo.xml) metainfo+=("$file") ;;
        /usr/share/applications/*.desktop) entries+=("$file") ;;
        /usr/bin/* | /usr/lib/*.so) binaries+=("$file") ;;
    esac
done
# The dependencies apt installed are all the programs and the plots' module load.
for binary in "${binaries[@]}"; do
    if missing="$(ldd "$binary" 2>&1 | grep 'not found')"; then
        failed "$binary lacks libraries: $missing"
    else
        ok "$binary finds every library it needs"
    fi
done
if [ ${#binaries[@]} -ne 3 ]; then
    failed "the package holds ${#binaries[@]} programs and modules, not 3: ${binaries[*]}"
fi
if [ ${#metainfo[@]} -eq 2 ] && appstreamcli validate --no-net "${metainfo[@]}"; then
    ok "appstreamcli validates ${metainfo[*]}"
else
    failed "appstreamcli validate: ${metainfo[*]}"
fi
if [ ${#entries[@]} -eq 2 ] && desktop-file-validate "${entries[@]}"; then
    ok "desktop-file-validate passes ${entries[*]}"
else
    failed "desktop-file-validate: ${entries[*]}"
fi
for page in gigwright gigwright-editor; do
    if [ "$(man -w 6 "$page" 2>&1)" = "/usr/share/man/man6/$page.6.gz" ]; then
        ok "man 6 $page finds its page"
    else
        failed "man -w 6 $page: $(man -w 6 "$page" 2>&1)"
    fi
done

# A first start from the menu: the entry's command line (without its field codes), from the new
# player's home, with nothing of this shell's XDG folders or Qt platform, on a real X display.
entry=/usr/share/applications/gigwright.desktop
command_line="$(sed -n 's/^Exec=//p' "$entry" | head -n 1 | sed 's/ *%[fFuUdDnNickvm]//g')"
unset_vars=(-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY)
for var in $(compgen -e | grep '^XDG_' || true); do
    unset_vars+=(-u "$var")
done
folder="$home/.local/share/gigwright"
log="$home/game.log"
echo "Starting '$command_line' from $entry in a fresh home"
# shellcheck disable=SC2016 # expanded by the shell inside Xvfb
if env "${unset_vars[@]}" HOME="$home" xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
        cd "$HOME"
        $1 >"$2" 2>&1 &
        game=$!
        status=0
        timeout 30 xdotool search --sync --onlyvisible --name "^Gigwright\$" >/dev/null || status=1
        kill "$game" 2>/dev/null
        wait "$game" 2>/dev/null
        exit $status' start "$command_line" "$log"; then
    ok "the title window 'Gigwright' appears"
else
    failed "no title window 'Gigwright' within 30 seconds; the game said: $(cat "$log")"
fi
if [ -f "$folder/bands.dat" ] && cmp -s "$folder/bands.dat" /usr/share/gigwright/bands.dat; then
    ok "the first start put the default bands.dat in $folder"
else
    failed "$folder/bands.dat is missing or not /usr/share/gigwright/bands.dat"
fi
if [ -d "$folder" ] && [ "$(stat -c %a "$folder")" = 700 ]; then
    ok "the game folder is its owner's only (0700)"
else
    failed "the game folder $folder is missing or not 0700"
fi

echo "Removing the package"
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq gigwright >/dev/null
installed=no
if [ ! -e /usr/bin/gigwright ] && ! dpkg-query -W -f='${Status}' gigwright 2>/dev/null |
    grep -q "install ok installed"; then
    ok "apt-get remove takes the programs away"
else
    failed "gigwright is still installed after apt-get remove"
fi
if [ -f "$folder/bands.dat" ]; then
    ok "the player's game folder stays after the package is removed"
else
    failed "the player's game folder $folder is not there after the package is removed"
fi

if [ ${#failures[@]} -ne 0 ]; then
    echo "check_package: ${#failures[@]} check(s) failed:" >&2
    printf '  %s\n' "${failures[@]}" >&2
    exit 1
fi
echo "check_package: every check passed"
