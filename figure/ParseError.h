// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// Why a description could not be read: the line (counted from 1) and what is wrong there.
struct ParseError {
    int line = 0;
    QString message;

    QString toString() const
    {
        //: Why the figure's description could not be read: the line, counted from 1, then what
        //: is wrong there.
        return QCoreApplication::translate("ParseError", "ligne %1 : %2")
            .arg(QString::number(line), message);
    }
};
