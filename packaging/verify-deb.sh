#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Installs the Debian package on this machine as root, checks it as a desktop would use it, then
# removes and purges it and checks that nothing of it is left. Changes the system: run it on a
# machine or in a chroot where that is wanted.
#   packaging/verify-deb.sh [build-package/weyra_*.deb]
set -uo pipefail
cd "$(dirname "$0")/.."

deb=${1:-$(ls build-package/weyra_*.deb 2>/dev/null | tail -n 1)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "no package: run ./package.sh first" >&2; exit 2; }
deb=$(realpath "$deb")
[ "$(id -u)" -eq 0 ] || { echo "run as root: it installs and removes the package" >&2; exit 2; }

failed=0
check() {  # check WHAT COMMAND...
    local what=$1
    shift
    if "$@"; then echo "ok    $what"; else echo "FAIL  $what"; failed=1; fi
}

# The tools a desktop brings, so that the package's triggers run as they would there, and
# xdotool to find the program's window.
export DEBIAN_FRONTEND=noninteractive
tools=(desktop-file-utils xdg-utils libfile-mimeinfo-perl shared-mime-info xdotool)
missing=()
for p in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program's settings and autosaves, away from root's own, and the runtime folder a login
# session would have.
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

# As the README has users install it: with what it depends on and what it recommends.
install_package() {
    apt-get install -y -q "$deb" >"$work/dpkg.log" 2>&1
    dpkg-query -W -f='${Status}' weyra 2>/dev/null | grep -q "install ok installed"
}

# Every path the package shipped that is still there; a folder counts only while no other
# package owns it.
leftovers() {
    local path
    while read -r path; do
        [ -e "$path" ] || [ -L "$path" ] || continue
        if [ -d "$path" ] && [ ! -L "$path" ]; then
            dpkg-query -S "$path" >/dev/null 2>&1 && continue
        fi
        echo "$path"
    done <"$work/files"
}

nothing_left() {
    local left
    left=$(leftovers)
    [ -z "$left" ] || { echo "left behind:"; echo "$left"; return 1; }
    ! grep -q 'weyra' /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache 2>/dev/null
}

if ! install_package; then
    cat "$work/dpkg.log"
    echo "FAIL  package installs"
    exit 1
fi
echo "ok    package installs"
dpkg -L weyra >"$work/files"
for p in $(dpkg-deb -f "$deb" Recommends | tr -d ,); do
    check "recommended $p installed with it" \
        bash -c "dpkg-query -W -f='\${Status}' $p 2>/dev/null | grep -q 'install ok installed'"
done

check "desktop entry validates" desktop-file-validate /usr/share/applications/weyra.desktop

# Debian's games are in /usr/games, which a user's PATH holds and root's does not.
export PATH=$PATH:/usr/games
check "programs in /usr/games" test -x /usr/games/weyra-tool
version=$(dpkg-deb -f "$deb" Version)
check "weyra-tool --version is the package's version" \
    bash -c "weyra-tool --version | head -n 1 | grep -qx 'weyra-tool $version'"
check "weyra-tool --help exits 0" bash -c 'weyra-tool --help >/dev/null'
check "manual page weyra-tool(6)" test -s /usr/share/man/man6/weyra-tool.6.gz
check "copyright file" grep -q '^License: GPL-3+' /usr/share/doc/weyra/copyright
check "changelog of this version" bash -c "zcat /usr/share/doc/weyra/changelog.gz | head -n 1 | grep -q '($version)'"
if command -v lintian >/dev/null; then
    check "lintian: no errors, no warnings" \
        bash -c "lintian --fail-on error,warning '$deb' 2>&1 | grep -v 'root privileges'; exit \${PIPESTATUS[0]}"
else
    echo "note  lintian is not installed: the package was not linted"
fi

(cd "$work" && printf '(;SZ[19];B[pd];W[dp];B[pp])' >game.sgf && weyra-tool convert game.sgf x.wyr)
check "record type of x.wyr" \
    test "$(xdg-mime query filetype "$work/x.wyr")" = application/x-weyra-record
check "records open with the desktop entry" \
    test "$(xdg-mime query default application/x-weyra-record)" = weyra.desktop
check "SGF files are offered to the desktop entry" \
    grep -q '^application/x-go-sgf=.*weyra.desktop' /usr/share/applications/mimeinfo.cache
for px in 16 32 48 64 128 256; do
    check "icon ${px}x${px}" test -s /usr/share/icons/hicolor/${px}x${px}/apps/weyra.png
done

printf 'size 9\nclick 5 5\nclick 4 4\ndump\n' >"$work/game.script"
check "weyra-tool script from PATH" \
    bash -c "cd / && weyra-tool script '$work/game.script' | grep -q ."

if grep -qx /usr/games/weyra "$work/files"; then
    check "help document" test -r /usr/share/weyra/weyra-help.html
    check "help document in share/doc" test -r /usr/share/doc/weyra/weyra-help.html
    check "weyra --version without a display" \
        bash -c "env -u DISPLAY -u WAYLAND_DISPLAY weyra --version | head -n 1 | grep -qx 'weyra $version'"
    check "manual page weyra(6)" test -s /usr/share/man/man6/weyra.6.gz
    check "AppStream metadata" test -s /usr/share/metainfo/org.example.weyra.metainfo.xml
    if command -v appstreamcli >/dev/null; then
        check "AppStream metadata validates" \
            appstreamcli validate --no-net /usr/share/metainfo/org.example.weyra.metainfo.xml
    fi
    if command -v xvfb-run >/dev/null; then
        # Still running after five seconds: it opened the record and waits for the user.
        (cd / && xvfb-run -a timeout 5 weyra "$work/x.wyr" >"$work/weyra.log" 2>&1)
        check "weyra x.wyr starts and stays up" test $? -eq 124
    fi
    check "English translation" test -r /usr/share/weyra/translations/weyra_en.qm
    check "English help document" test -r /usr/share/weyra/weyra-help.en.html
    if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
        # The window's title in the system's language: the translation beside the program is
        # found for English, and Chinese needs none. xdotool's own matching knows no Chinese.
        title() {  # title LANG: the title of the window of weyra started with LANG
            (cd / && xvfb-run -a bash -c 'LANG=$0 weyra & LANG=C.UTF-8 timeout 30 xdotool search \
                --sync --onlyvisible --name "^Korvel" getwindowname; kill $!; wait' "$1" 2>/dev/null)
        }
        starts_with() { [ "${1#"$2"}" != "$1" ]; }
        check "window in English (LANG=C.UTF-8)" \
            starts_with "$(title C.UTF-8)" 'Korvel Three-Colour Go Weyra'
        check "window in Chinese (LANG=zh_CN.UTF-8)" \
            starts_with "$(title zh_CN.UTF-8)" 'Korvel三色围棋Weyra'
    fi
else
    echo "note  the package holds no weyra program: only weyra-tool was checked"
fi

dpkg -r weyra >/dev/null 2>&1
check "removed without leftovers" nothing_left
echo "note  $(apt-get -s autoremove 2>/dev/null | grep -c '^Remv') packages it brought in are left for apt autoremove"
install_package >/dev/null && dpkg -P weyra >/dev/null 2>&1
check "purged without leftovers" nothing_left
check "dpkg forgets the package" bash -c '! dpkg-query -W weyra >/dev/null 2>&1'

[ $failed -eq 0 ] && echo "package verified" || echo "package NOT verified"
exit $failed
