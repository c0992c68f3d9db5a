// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology is told of the figure view: a picture that says in words what it
// shows and which point is selected, where.
// Install with QAccessible::installFactory(figureAccessibleFactory).
QAccessibleInterface* figureAccessibleFactory(const QString& className, QObject* object);
