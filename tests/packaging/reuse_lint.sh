#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tree follows REUSE. reuse leaves out what git ignores, the build folders in the tree among
# it; where the tree is not a git work tree (an unpacked tarball) or git is not installed, the
# lint runs on a copy of the tree without those folders.
#   reuse_lint.sh SOURCE-DIR
set -eu
src=$1
if command -v git >/dev/null && git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    exec reuse --root "$src" lint
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tar -C "$src" --exclude=./build --exclude=./dist --exclude=./.cache --exclude=node_modules -cf - . | tar -C "$copy" -xf -
reuse --root "$copy" lint
