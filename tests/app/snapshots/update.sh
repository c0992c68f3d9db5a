#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the reference pictures, and the README's picture, again from the program as built:
#   tests/app/snapshots/update.sh BUILD_DIR
# Only for a change meant to alter what the window shows; look at every picture it rewrites.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
snapshot="${1:?usage: update.sh BUILD_DIR}/tools/snapshot/brivane-snapshot"
grep -v '^#' "$here/cases.txt" | while read -r name options; do
    [ -n "$name" ] || continue
    # shellcheck disable=SC2086 # the options are words
    "$snapshot" $options --out "$here/$name.png"
    echo "$name.png"
done
"$snapshot" --screen 1600x1200 --out "$here/../../../docs/brivane-1600x1200.png"
echo docs/brivane-1600x1200.png
