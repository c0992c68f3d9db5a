// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why a description could not be read: the line (counted from 1) and what is wrong there.
struct ParseError {
    int line = 0;
    QString message;

    QString toString() const { return QStringLiteral("ligne %1 : %2").arg(line).arg(message); }
};
