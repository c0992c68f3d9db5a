#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing leaves the program: traced with strace through start-up, a drag of A, a step and the
# close button, it opens no IPv4 or IPv6 socket and creates, writes, renames or removes no file.
# What the platform does on its own account is allowed and listed, not hidden:
# - local sockets: the X display's, and the session bus's and accessibility bus's, which Qt
#   joins on a desktop (the test gives it a session bus of its own, as a desktop does;
#   without one, D-Bus would start a bus of its own and write its address under ~/.dbus);
# - devices such as /dev/null, which are not files;
# - fontconfig's cache, which fontconfig itself writes on a machine that has none yet.
set -u
brivane=$1
source "$(dirname "$0")/xvfb_lib.sh"
in_own_session "$@"
# LeakSanitizer cannot work under a tracer; the other sanitizers still report.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

start_xvfb
log=$(mktemp)
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -f "$log"' EXIT
QT_QPA_PLATFORM=xcb strace -f -qq -o "$log" -e trace=socket,connect,bind,open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,rmdir,mkdir,mkdirat,link,linkat,symlink,symlinkat,truncate \
    "$brivane" &
app=$!
wait_window
sleep 1
# A stands at (1113, 514) in the client area of a 1600 x 1199 window: drag it, then step.
read -r x y _ _ < <(client_geometry)
xdotool mousemove $((x + 1113)) $((y + 514)) sleep 0.05 mousedown 1 sleep 0.05 \
    mousemove $((x + 1060)) $((y + 480)) sleep 0.05 mouseup 1
xdotool mousemove $((x + 38)) $((y + 331)) click 1
sleep 0.5
close_and_expect_success

# Calls that did something (a result other than -1), one a line.
done_calls=$(grep -v ' = -1 ' "$log" | grep -v 'resumed>.*= -1 ')
network=$(echo "$done_calls" | grep -E 'socket\((AF_INET|AF_INET6|PF_INET)')
[ -z "$network" ] || fail "the program opened network sockets:
$network"
echo "local sockets (the platform's):"
echo "$done_calls" | grep -E 'connect\(.*AF_UNIX' | sed -n 's/.*sun_path=\([^}]*\)}.*/  \1/p' | sort -u

writes=$(echo "$done_calls" | grep -E '(open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC)|creat\(|rename|unlink|rmdir|mkdir|link\(|linkat\(|symlink|truncate\(')
platform=$(echo "$writes" | grep -E '"/dev/|/fontconfig/')
ours=$(echo "$writes" | grep -v -E '"/dev/|/fontconfig/' | grep .)
if [ -n "$platform" ]; then
    echo "written by the platform on its own account (devices, fontconfig's cache):"
    echo "$platform" | sed 's/^/  /'
fi
[ -z "$ours" ] || fail "files created, written, renamed or removed:
$ours"
echo "no network socket, no file written: 1 passed, 0 failed"
