// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

// For measuring what each part of the painting buys: BRIVANE_WITHOUT=part,part... leaves those
// parts out, read once. Not for use beyond the benchmarks.
inline bool leftOut(const char* part)
{
    static const QList<QByteArray> parts = qgetenv("BRIVANE_WITHOUT").split(',');
    return parts.contains(QByteArray(part));
}
