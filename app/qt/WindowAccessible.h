// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology is told of the window itself: a window with its title, the frame
// that holds every control, rather than the anonymous filler a plain widget would be.
// Install with QAccessible::installFactory(windowAccessibleFactory).
QAccessibleInterface* windowAccessibleFactory(const QString& className, QObject* object);
