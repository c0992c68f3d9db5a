// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

// How two pictures of the same size, 32 bits a pixel, differ: empty when they are the same to
// the bit, else how many pixels differ and where the first is, for a test's failure message.
inline QString pixelDifference(const QImage& got, const QImage& want)
{
    if (got.size() != want.size() || got.depth() != 32 || want.depth() != 32)
        return QStringLiteral("pictures of %1 x %2 and %3 x %4 pixels, %5 and %6 bits a pixel")
            .arg(got.width())
            .arg(got.height())
            .arg(want.width())
            .arg(want.height())
            .arg(got.depth())
            .arg(want.depth());
    qsizetype differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < want.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        for (int x = 0; x < want.width(); ++x) {
            if (a[x] != b[x] && differing++ == 0)
                first = QPoint(x, y);
        }
    }
    if (differing == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)")
        .arg(differing)
        .arg(first.x())
        .arg(first.y());
}
