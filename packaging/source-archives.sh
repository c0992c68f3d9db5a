#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The corresponding source of a build, beside what it made: Brivane's from the commit (or the
# tree, outside git), and the Qt it linked, as fetched and configured (QT/source).
#   packaging/source-archives.sh OUT VERSION QT QT_ARCHIVE
# writes OUT/brivane-VERSION-source.tar.gz and OUT/QT_ARCHIVE. Each build names its own Qt
# archive: the Windows and web builds link other Qts and leave them in the same dist/.
set -euo pipefail
(($# == 4)) || { echo "usage: $0 OUT VERSION QT QT_ARCHIVE" >&2; exit 2; }
out=$1 version=$2 qt=$3 qt_archive=$4
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git diff --quiet HEAD || echo "$0: uncommitted changes are not in the source archive" >&2
    git archive --format=tar.gz --prefix="brivane-$version/" -o "$out/brivane-$version-source.tar.gz" HEAD
else
    tar -czf "$out/brivane-$version-source.tar.gz" --exclude=./build --exclude=./dist --exclude=./.git \
        --transform="s|^\\.|brivane-$version|" .
fi
tar -C "$qt" -cf "$out/$qt_archive" --transform="s|^source|qt-source|" source
