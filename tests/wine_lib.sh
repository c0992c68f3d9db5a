# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by what runs the Windows program under Wine. Source it.

# Quiet, and no dialogs: a new prefix offers to install Wine Mono and Gecko in one that waits
# forever on a headless machine, and the Start menu's entries stay inside Windows instead of
# being copied into the home folder's desktop menu.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Makes a Wine prefix in a temporary folder of its own and exports WINEPREFIX. It says it is
# Windows 10, the oldest that Qt 6 and the installer take (Wine 8 says Windows 7 unless told).
make_wine_prefix() {
    wine_folder=$(mktemp -d)
    export WINEPREFIX=$wine_folder/prefix
    wineboot --init >/dev/null 2>&1 || { echo "FAIL: wineboot could not make $WINEPREFIX"; exit 1; }
    wine winecfg -v win10 >/dev/null 2>&1 || { echo "FAIL: winecfg could not set Windows 10"; exit 1; }
    wineserver --wait
}

# Ends what runs in the prefix and removes it.
remove_wine_prefix() {
    # No server left running is no failure, also under set -e.
    wineserver --kill 2>/dev/null || true
    [ -z "${wine_folder:-}" ] || rm -rf "$wine_folder"
}

# Windows' display scaling, in per cent (100, 125, 150, 200), for the programs started after.
set_wine_scaling() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * $1 / 100)) \
        /f >/dev/null 2>&1
    wineserver --wait
}
