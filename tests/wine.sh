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
# Wine hands a Windows program none of the QT_ variables (a test's platform and screen), which
# are the Linux programs', but it hands on a WINEQT_ one under its QT_ name. The program is
# started straight from here: no Wine helper (cmd, winepath) before it that could fail to start.
while IFS= read -r setting; do
    export "WINE$setting"
done < <(env | grep '^QT_')
report=$(mktemp)
trap 'rm -f "$report"; [ -n "${wine_folder:-}" ] && remove_wine_prefix' EXIT
program=$(basename "$1")
wine "$@" | tee "$report"
rc=${PIPESTATUS[0]}
# A test's run must also have come to the end of its report: one ended half-way has failed,
# whatever code it leaves.
if [ "$rc" = 0 ] && grep -q '^\*\{9\} Start testing of' "$report" &&
    ! grep -q '^\*\{9\} Finished testing of' "$report"; then
    echo "FAIL: $program ended before its report did"
    rc=1
fi
exit "$rc"
