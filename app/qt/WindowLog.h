// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// What the window system reports of the window, and what the exercise is told of it; on with
// QT_LOGGING_RULES=brivane.window.debug=true, for a window manager that lays the window out
// wrong.
Q_DECLARE_LOGGING_CATEGORY(lcWindow)
