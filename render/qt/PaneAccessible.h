// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology is told of a pane: a text pane reads as the text it shows; a pane
// that reacts to clicks (a step button) reads as a button that can be pressed.
// Install with QAccessible::installFactory(paneAccessibleFactory).
QAccessibleInterface* paneAccessibleFactory(const QString& className, QObject* object);
