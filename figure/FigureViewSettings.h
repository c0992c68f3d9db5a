// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/StoredDescription.h"

#include <QString>
#include <QtGlobal>

// What the window gives the figure view when it creates it, under the names it stores them by.
// The defaults are the exercise's own.
struct FigureViewSettings {
    qint32 _extentx = 4128; // width at creation, hundredths of a millimetre
    qint32 _extenty = 4128;
    QString textedelafigure = storedFigureDescription();
    qint32 backcolor = 15793151; // 0x00BBGGRR
    QString numero_provisoire_pour_imprimer = QStringLiteral("01");
    QString version = QStringLiteral("1.3.3");
};
