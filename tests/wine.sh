#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine: CTest's emulator in the cross build (cmake/Windows.cmake).
#   tests/wine.sh PROGRAM.exe [ARGS]
# In the prefix WINEPREFIX names, which ./test-windows.sh makes in the run's own temporary
# folder; without one, in a prefix of this program's own, never in the home folder's.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine_lib.sh"
if [ -z "${WINEPREFIX:-}" ]; then
    make_wine_prefix
    trap remove_wine_prefix EXIT
fi
# Wine hands a Windows program none of the QT_ variables (a test's platform and screen), but a
# Windows program hands its children all of its own: a batch file sets them, then runs it.
if ! env | grep -q '^QT_'; then
    exec wine "$@"
fi
batch=$(mktemp --suffix=.bat)
report=$(mktemp)
trap 'rm -f "$batch" "$report"; [ -n "${wine_folder:-}" ] && remove_wine_prefix' EXIT
{
    env | grep '^QT_' | sed 's/%/%%/g; s/^/@set "/; s/$/"/'
    echo "@\"$(winepath -w "$1")\" %*"
    echo '@exit /b %errorlevel%'
} | sed 's/$/\r/' >"$batch"
program=$(basename "$1")
shift
# A program the C library ends (on a heap it finds damaged, say) leaves cmd an exit code of 0:
# a test's run must also have come to the end of its report.
wine cmd /c "$(winepath -w "$batch")" "$@" | tee "$report"
rc=${PIPESTATUS[0]}
if [ "$rc" = 0 ] && grep -q '^\*\{9\} Start testing of' "$report" &&
    ! grep -q '^\*\{9\} Finished testing of' "$report"; then
    echo "FAIL: $program ended before its report did"
    rc=1
fi
exit "$rc"
