# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by what runs the Windows program under Wine. Source it.

# Quiet but for Wine's errors: where Wine cannot start a program, or one dies in it, the output
# says why. (With -all first, Debian's wrapper does not ask for wine32 at every start.)
# No dialogs: a new prefix offers to install Wine Mono and Gecko in one that waits forever on a
# headless machine, and the Start menu's entries stay inside Windows instead of being copied
# into the home folder's desktop menu.
export WINEDEBUG=${WINEDEBUG:--all,err+all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Runs a Wine step whose output is of no interest; where it fails, ends the script with what
# was said. The output goes to a file, not a pipe: the services Wine starts beside a program
# inherit it, and may outlive it.
#   wine_step WHAT COMMAND [ARGS]
wine_step() {
    local what=$1 said
    shift
    said=$(mktemp)
    "$@" >"$said" 2>&1 || {
        echo "FAIL: $what: $(tr -d '\r' <"$said")"
        rm -f "$said"
        exit 1
    }
    rm -f "$said"
}

# Makes a Wine prefix in a temporary folder of its own and exports WINEPREFIX. It says it is
# Windows 10, the oldest that Qt 6 and the installer take (Wine 8 says Windows 7 unless told).
# The menu builder, which is not there, is not asked for at every start of Wine's services.
make_wine_prefix() {
    wine_folder=$(mktemp -d)
    export WINEPREFIX=$wine_folder/prefix
    wine_step "wineboot could not make $WINEPREFIX" wineboot --init
    wine_step "winecfg could not set Windows 10" wine winecfg -v win10
    wine_step "reg could not remove the menu builder from Wine's services" wine reg delete \
        'HKLM\Software\Microsoft\Windows\CurrentVersion\RunServices' /v winemenubuilder /f
    wineserver --wait
    [ "$(readlink "$WINEPREFIX/dosdevices/z:")" = / ] || {
        echo "FAIL: the drive Z: of $WINEPREFIX is not the root folder"
        exit 1
    }
}

# Keeps the prefix's server up until remove_wine_prefix, with Wine's services and its desktop
# started once, for programs that start many at a time. Debian's wineserver ends a fraction of
# a second after the last program has, and the first program to come to the next one starts
# Wine's services, which keep that program's output open: CTest then waited on a test that had
# ended until the server ended again, for half a minute or up to the test's timeout, and the
# programs beside it started beside a server that shut down or booted. The desktop is started
# by the first program to make a window (with no display, it fails to start, slowly): rundll32
# makes one before it calls its function, here a beep.
keep_wine_server() {
    wine_step "wineserver could not start for $WINEPREFIX" wineserver --persistent
    wine_step "Wine's services and desktop did not start in $WINEPREFIX" \
        wine rundll32 user32.dll,MessageBeep
}

# Ends what runs in the prefix and removes it.
remove_wine_prefix() {
    # No server left running is no failure, also under set -e.
    wineserver --kill 2>/dev/null || true
    [ -z "${wine_folder:-}" ] || rm -rf "$wine_folder"
}

# The Windows name of a file, on the drive Z: that a new prefix maps to the root folder: no
# Wine helper to start (winepath) and to answer with something else than a name.
windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}

# Windows' display scaling, in per cent (100, 125, 150, 200), for the programs started after.
set_wine_scaling() {
    wine_step "reg could not set the scaling to $1 %" wine reg add 'HKCU\Control Panel\Desktop' \
        /v LogPixels /t REG_DWORD /d $((96 * $1 / 100)) /f
    wineserver --wait
}
