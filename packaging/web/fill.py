#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills a template of the page: fill.py TEMPLATE NAME=VALUE... replaces each @NAME@ by VALUE,
or by a file's content for NAME=@FILE; the result goes to the standard output."""
import pathlib
import sys

text = pathlib.Path(sys.argv[1]).read_text(encoding='utf-8')
for pair in sys.argv[2:]:
    name, value = pair.split('=', 1)
    if value.startswith('@'):
        value = pathlib.Path(value[1:]).read_text(encoding='utf-8')
    text = text.replace('@' + name + '@', value)
sys.stdout.write(text)
