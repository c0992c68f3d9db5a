#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command in the Debian 13 build root, with /proc and /dev, the source tree at the same
# path as outside (so that paths in build logs mean the same on both sides); whatever the
# command mounts goes away when it ends. Emscripten's system libraries come prebuilt with
# Debian's package (its cache is frozen), so nothing is built on first use; EMSDK names
# Debian's emscripten, where Qt looks for the SDK.
#   packaging/web/in-root.sh [--root DIR] [--bind DIR]... -- COMMAND [ARG]...
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
if [ "$(id -u)" -ne 0 ]; then exec sudo --preserve-env=BRIVANE_WEB_CACHE "$0" "$@"; fi
root=
binds=("$top")
while (($#)); do
    case $1 in
    --root) root=$2; shift 2 ;;
    --bind) binds+=("$(realpath "$2")"); shift 2 ;;
    --) shift; break ;;
    *) break ;;
    esac
done
[ -n "$root" ] || root=$("$here/build-root.sh")

# A mount namespace of its own: the mounts go away with the command, however it ends.
exec unshare --mount --propagation private -- bash -s -- "$root" "${#binds[@]}" "${binds[@]}" "$@" <<'INNER'
set -euo pipefail
root=$1 count=$2
shift 2
binds=("${@:1:count}")
shift "$count"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
for dir in "${binds[@]}"; do
    mkdir -p "$root$dir"
    mount --bind "$dir" "$root$dir"
done
exec chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin \
    LANG=C.UTF-8 EMSDK=/usr/share/emscripten "$@"
INNER
