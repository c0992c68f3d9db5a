# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what assistive technology sees of an application over AT-SPI: atspi_tree.py NAME.

One line for each object, indented by depth: its role, its name in quotes, then each relation
as `relation -> 'target'`. Exits with 1 when no application of that name is on the bus."""

import sys

import pyatspi

wanted = sys.argv[1]


def relations(accessible):
    out = []
    for relation in accessible.getRelationSet():
        kind = relation.getRelationType().value_nick  # "label-for", "labelled-by", ...
        for i in range(relation.getNTargets()):
            out.append("%s -> '%s'" % (kind, relation.getTarget(i).name))
    return out


def role(accessible):
    # A push button by its role, not its printed name, which AT-SPI's releases word
    # differently ("push button" on Debian 12, "button" on 13).
    if accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        return "push button"
    return accessible.getRoleName()


def walk(accessible, depth):
    line = "%s%s '%s'" % ("  " * depth, role(accessible), accessible.name)
    print(" ".join([line] + relations(accessible)))
    for child in accessible:
        if child is not None:
            walk(child, depth + 1)


for application in pyatspi.Registry.getDesktop(0):
    if application is not None and application.name == wanted:
        walk(application, 0)
        sys.exit(0)
sys.exit(1)
