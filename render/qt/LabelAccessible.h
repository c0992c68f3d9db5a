// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology is told of a label: a label, by its caption, that labels the pane
// beside it; the step number is a notice, read out when it changes.
// Install with QAccessible::installFactory(labelAccessibleFactory).
QAccessibleInterface* labelAccessibleFactory(const QString& className, QObject* object);
