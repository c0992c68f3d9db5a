#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The threads' faces (tst_thread_faces) on Qt's Windows platform under Wine, on a real X
# server: there they are DirectWrite's, made and let go through Wine's own FreeType.
#   wine_thread_faces.sh RENDER_THREAD_FACES.exe
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../app/xvfb_lib.sh"
source "$here/../wine_lib.sh"
make_wine_prefix
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    remove_wine_prefix
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
start_xvfb
keep_wine_server
QT_FORCE_STDERR_LOGGING=1 "$here/../wine.sh" "$1" -platform windows
