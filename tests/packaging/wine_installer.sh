#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine: it speaks the system's language, French or English (French where
# the system speaks neither). Run silently, as a technician deploys it to a room: the program,
# its Start-menu entry and its entry in the installed programs are there, the installed program
# starts and its close button ends it with code 0, and the silent uninstall removes every file
# and registry key that the installer made.
#   wine_installer.sh SETUP.exe VERSION
set -u
setup=$(realpath "$1")
version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../app/xvfb_lib.sh"
source "$here/../wine_lib.sh"
xvfb=
make_wine_prefix

drive=$WINEPREFIX/drive_c
program=$drive/Program\ Files/Brivane
shortcut=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Brivane.lnk
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brivane'
# What Wine itself changes as it runs (temporary files, logs, its own caches) is left out.
files() {
    (cd "$drive" && find . -path ./windows -prune -o -path './users/*/AppData/Local/Temp' -prune \
        -o -path './users/*/Temp' -prune -o -print | LC_ALL=C sort)
}
# The machine's and the user's settings (the program itself writes none).
registry() {
    local hive
    : >"$1.txt"
    for hive in HKLM HKCU; do
        wine reg export "$hive\\Software" "$1" /y >/dev/null 2>&1 || fail "cannot export $hive"
        # The first line is the format's header; the rest are keys and values, as UTF-16.
        iconv -f UTF-16LE -t UTF-8 "$1" | tr -d '\r' | tail -n +2 >>"$1.txt"
    done
}
work=$(mktemp -d)
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; remove_wine_prefix; rm -rf "$XDG_RUNTIME_DIR" "$work"' EXIT
start_xvfb
# The installer's language is the system's, French where it has neither of its two.
for case in "fr_FR.UTF-8 Installation de Brivane $version" "en_US.UTF-8 Brivane $version Setup" \
    "de_DE.UTF-8 Installation de Brivane $version"; do
    read -r locale title <<<"$case"
    LANG=$locale LC_ALL=$locale wine "$setup" &
    asking=$!
    shown=
    for _ in $(seq 100); do
        shown=$(xdotool search --name "^$title\$" 2>/dev/null | head -1)
        [ -n "$shown" ] && break
        sleep 0.1
    done
    wineserver --kill
    wait "$asking" 2>/dev/null
    [ -n "$shown" ] || fail "on a $locale system the installer's window is not '$title'"
done
wineserver --wait

files >"$work/files-before"
registry "$work/before.reg"

wine "$setup" /S; rc=$?
[ $rc -eq 0 ] || fail "the silent install ended with code $rc"
wineserver --wait
[ -f "$program/brivane.exe" ] || fail "no $program/brivane.exe"
[ -f "$program/LISEZMOI.txt" ] || fail "no README beside the program"
[ -f "$program/licences/Qt/LGPL-3.0-only.txt" ] || fail "no Qt licence beside the program"
[ -f "$shortcut" ] || fail "no Start-menu entry $shortcut"
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
for value in "DisplayName    REG_SZ    Brivane" "DisplayVersion    REG_SZ    $version" \
    "Publisher    REG_SZ    The Brivane developers" \
    'DisplayIcon    REG_SZ    C:\Program Files\Brivane\brivane.exe,0' \
    'UninstallString    REG_SZ    "C:\Program Files\Brivane\uninstall.exe"' \
    'QuietUninstallString    REG_SZ    "C:\Program Files\Brivane\uninstall.exe" /S'; do
    grep -qxF "    $value" <<<"$entry" || fail "the uninstall entry lacks '$value': $entry"
done
size=$(sed -n 's/^ *EstimatedSize *REG_DWORD *0x\([0-9a-f]*\)$/\1/p' <<<"$entry")
[ -n "$size" ] && (( 0x$size > 1000 )) || fail "the uninstall entry's size is '$size' kB"

wine 'C:\Program Files\Brivane\brivane.exe' &
app=$!
wait_window
close_and_expect_success

wine 'C:\Program Files\Brivane\uninstall.exe' /S; rc=$?
[ $rc -eq 0 ] || fail "the silent uninstall ended with code $rc"
# The uninstaller runs on from a copy of itself in the temporary folder and returns at once.
for _ in $(seq 300); do [ -e "$program" ] || break; sleep 0.1; done
[ -e "$program" ] && fail "30 s after the uninstall, $program is still there: $(ls -R "$program")"
wineserver --wait
files >"$work/files-after"
registry "$work/after.reg"
diff "$work/files-before" "$work/files-after" >&2 || fail "the uninstall left files behind"
diff "$work/before.reg.txt" "$work/after.reg.txt" >&2 ||
    fail "the uninstall left the registry otherwise than it found it"
echo "1 passed, 0 failed"
