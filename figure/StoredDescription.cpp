// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/StoredDescription.h"

#include <QFile>

// Reads the whole resource at once and decodes it as UTF-8; a failed open returns early.
QString storedFigureDescription()
{
    QFile file(storedFigureResource.toString());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
