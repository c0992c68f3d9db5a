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

# The mounts the command runs with, in a mount namespace of its own where there can be one:
# they go away with the command, however it ends. Inside a chroot (a fresh machine's, say) the
# root is no mount point, and its propagation cannot be made private: the mounts are then
# undone, deepest first, when the command ends.
inner=$(
    cat <<'INNER'
set -euo pipefail
own=$1 root=$2 count=$3
shift 3
binds=("${@:1:count}")
shift "$count"
mounted=()
undo() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; --i)); do umount -R "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true; done
}
[ "$own" = namespace ] || trap undo EXIT
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --rbind /dev "$root/dev" && mounted+=("$root/dev")
for dir in "${binds[@]}"; do
    mkdir -p "$root$dir"
    mount --bind "$dir" "$root$dir" && mounted+=("$root$dir")
done
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin \
    LANG=C.UTF-8 EMSDK=/usr/share/emscripten "$@"
INNER
)
if unshare --mount --propagation private true 2>/dev/null; then
    exec unshare --mount --propagation private -- bash -c "$inner" in-root namespace "$root" \
        "${#binds[@]}" "${binds[@]}" "$@"
fi
exec bash -c "$inner" in-root undo "$root" "${#binds[@]}" "${binds[@]}" "$@"
