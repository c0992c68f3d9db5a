#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR with the package's prefix and checks what lands
# there: the exact list of files, their modes, the icons' sizes, the desktop entry and the
# metainfo as their validators see them, the manual page and the changelog.
set -u
build=$1
work=$2
version=$3
id=org.brivane.brivane
fail() { echo "FAIL: $*"; exit 1; }
# The validators' verdicts are read as text: in one locale, whatever the machine's.
export LC_ALL=C.UTF-8
unset LANGUAGE

root=$work/root
rm -rf "$root"
mkdir -p "$work"
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed"; }

expected="usr/bin/brivane
usr/share/applications/$id.desktop
usr/share/doc/brivane/changelog.gz
usr/share/doc/brivane/copyright"
for size in 128 16 22 24 256 32 48 64; do
    expected+=$'\n'"usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
expected+="
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/man/fr/man6/brivane.6.gz
usr/share/man/man6/brivane.6.gz
usr/share/metainfo/$id.metainfo.xml"
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$(echo "$expected" | LC_ALL=C sort)" ] ||
    fail "installed files differ: $(diff <(echo "$expected" | LC_ALL=C sort) <(echo "$actual"))"

# Only the program is executable; nothing is writable but by its owner.
modes=$(cd "$root" && find . -type f -printf '%m %p\n' | LC_ALL=C sort -k2)
echo "$modes" | grep -qx '755 ./usr/bin/brivane' || fail "the program's mode: $(echo "$modes" | grep bin/)"
others=$(echo "$modes" | grep -v ' ./usr/bin/brivane$' | grep -v '^644 ')
[ -z "$others" ] || fail "data files not 644: $others"

# The same motif at every size: the middle is the yellow four-sided tile, the top left corner
# lies outside every tile.
for size in 16 22 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    got=$(identify -format '%wx%h %[channels]' "$png" 2>&1)
    [ "${got%% *}" = "${size}x${size}" ] || fail "icon of ${size}x${size} is $got"
    case "$got" in *a*) ;; *) fail "icon of ${size}x${size} has no transparency ($got)";; esac
    middle=$(convert "$png" -format "%[pixel:p{$((size / 2)),$((size / 2))}]" info:)
    [ "$middle" = "srgba(255,255,0,1)" ] || fail "the middle of the ${size} pixel icon is $middle"
    [ "$(convert "$png" -format '%[fx:p{0,0}.a]' info:)" = "0" ] ||
        fail "the corner of the ${size} pixel icon is not transparent"
done

out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1)
[ -z "$out" ] || fail "desktop-file-validate: $out"
desktop=$root/usr/share/applications/$id.desktop
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "Exec=brivane" "$desktop" || fail "the desktop entry does not start brivane"
grep -qx "StartupWMClass=Brivane" "$desktop" || fail "the desktop entry's window class"

. "$(dirname "$0")/appstream_verdict.sh"
for check in validate validate-tree; do
    target=$root/usr/share/metainfo/$id.metainfo.xml
    [ $check = validate-tree ] && target=$root
    out=$(appstream_verdict $check "$target" --pedantic)
    [ -z "$out" ] || fail "appstreamcli $check: $out"
done
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
grep -q "<release version=\"$version\" date=\"2026-12-31\"" "$metainfo" ||
    fail "the metainfo's release is not $version"
# One id for the metainfo, the desktop entry it launches and the icon.
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -q "<binary>brivane</binary>" "$metainfo" || fail "the metainfo does not provide brivane"

for lang in en fr; do
    man=$root/usr/share/man/man6/brivane.6.gz
    sections="NAME SYNOPSIS DESCRIPTION OPTIONS FILES"
    if [ $lang = fr ]; then
        man=$root/usr/share/man/fr/man6/brivane.6.gz
        sections="NOM SYNOPSIS DESCRIPTION OPTIONS FICHIERS"
    fi
    gzip -t "$man" || fail "the $lang manual page is not a good gzip file"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man ($lang): $warnings"
    page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$man" 2>/dev/null)
    for section in $sections; do
        echo "$page" | grep -q "^$section" || fail "the $lang manual page has no $section"
    done
done

# The French page is the one man finds for French, whatever locale the machine has generated.
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 MANPATH=$root/usr/share/man man -L fr 6 brivane 2>/dev/null | tr -s " ")
echo "$page" | grep -q '^UTILISATION' || fail "man -L fr brivane does not show the French page"
for key in 'Page suivante' 'Page précédente' 'Échap' 'Maj+Tab' 'tableau interactif' 'Orca'; do
    echo "$page" | grep -q "$key" || fail "the French manual page does not mention $key"
done
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 MANPATH=$root/usr/share/man man 6 brivane 2>/dev/null | tr -s " ")
for key in 'Page Down' 'Page Up' 'Escape' 'Shift+Tab' 'interactive whiteboard' 'Orca' \
    'whenever the figure has the keyboard'; do
    echo "$page" | grep -q "$key" || fail "the English manual page does not mention $key"
done

changelog=$root/usr/share/doc/brivane/changelog.gz
got=$(zcat "$changelog" | dpkg-parsechangelog -l - -S Version 2>&1)
[ "$got" = "$version" ] || fail "the changelog's version is '$got', not $version"

# Every licence the copyright file names for some files has a paragraph of its own with its
# text.
copyright=$root/usr/share/doc/brivane/copyright
format=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
[ "$(head -1 "$copyright")" = "Format: $format" ] ||
    fail "the copyright file is not machine-readable"
text_lines() { # lines of the stand-alone paragraph "License: $1"
    awk -v l="License: $1" 'start && $0 == l {f = 1; start = 0; next}
        {start = ($0 == "")} f && /^$/ {exit} f {n++} END {print n + 0}' "$copyright"
}
for licence in $(awk '/^Files:/{f=1} /^$/{f=0} f && /^License:/{print $2}' "$copyright" | sort -u); do
    [ "$(text_lines "$licence")" -gt 2 ] || fail "no text for licence $licence"
done
for licence in GPL-3.0-or-later OFL-1.1 Bitstream-Vera; do
    grep -q "^License: $licence\$" "$copyright" || fail "the copyright file does not name $licence"
done
echo "1 passed, 0 failed"
