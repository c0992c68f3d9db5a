#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a translator would be given: Qt's lupdate reads the program's sources into a translation
# file, and must find every text in the context of its part of the program, each with a
# translator's comment, and warn of nothing (a tr() it cannot place, a comment it cannot attach).
#   lupdate_marks.sh LUPDATE SOURCE-DIR WORK-DIR
set -eu
lupdate=$1 src=$2 work=$3
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$work"
mkdir -p "$work"
ts=$work/brivane.ts
LC_ALL=C.UTF-8 "$lupdate" -silent -I "$src" -extensions cpp,h \
    "$src/app" "$src/exercise" "$src/figure" "$src/render" -ts "$ts" >"$work/log" 2>&1 ||
    { cat "$work/log"; fail "lupdate failed"; }
if [ -s "$work/log" ]; then
    cat "$work/log"
    fail "lupdate warned"
fi

messages=$(grep -c '<message>' "$ts" || true)
comments=$(grep -c '<extracomment>' "$ts" || true)
echo "$messages texts, $comments translator's comments"
# The window's, the panes', the steps', the figure's words and the reader's: far more than a few.
((messages >= 100)) || fail "only $messages texts marked"
if ((comments != messages)); then
    python3 - "$ts" <<'PY'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot():
    for message in context.iter('message'):
        if message.find('extracomment') is None:
            print('no comment:', context.findtext('name'), repr(message.findtext('source')))
PY
    fail "$((messages - comments)) texts without a translator's comment"
fi
for context in Form1 Stepping Texts MainWindow FigureView FigureInWords FigureReader ParseError \
    LabelWidget; do
    grep -q "<name>$context</name>" "$ts" || fail "no text in the context $context"
done
# Texts the exercise shows, found as they stand.
for text in ' Quitter ' 'Clique sur la figure pour l&apos;activer' 'Réponse' 'ligne %1 : %2' \
    'Pour le prouver, il faut démontrer'; do
    grep -qF "$text" "$ts" || fail "'$text' is not marked"
done
