// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FillFloor.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

double median(std::vector<double> values)
{
    // Sorts its own copy, so the caller's order is kept; four values give index 2, the third
    // smallest.
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

FloorComparison compareWithFill(QImage& floorImage, const std::function<void()>& work, int runs)
{
    std::vector<double> workMs, floorMs;
    const QColor colour(255, 251, 240);
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        {
            // The inner block destroys the painter before the clock is read, so ending the
            // painting counts in the floor.
            QPainter painter(&floorImage);
            // The painter works in device-independent units: 3840 x 2160 pixels at ratio 2 are
            // filled as 1920 x 1080.
            painter.fillRect(QRectF(QPointF(), floorImage.deviceIndependentSize()), colour);
        }
        floorMs.push_back(msSince(start));
        start = Clock::now();
        work();
        workMs.push_back(msSince(start));
    }
    // Each median is taken on its own, so the ratio compares two medians, not paired runs; `runs`
    // must be at least 1.
    return {median(workMs), median(floorMs), runs};
}

void printComparison(const QString& what, const FloorComparison& c, double target)
{
    std::printf("%-46s %7.2f ms  floor %6.2f ms  %5.2f x  ", qPrintable(what), c.workMs, c.floorMs,
                c.ratio());
    // A ratio equal to the target still holds.
    if (target > 0)
        std::printf("(target %.2f x: %s; ", target, c.ratio() <= target ? "holds" : "MISSED");
    else
        std::printf("(");
    std::printf("medians of %d runs)\n", c.runs);
    std::fflush(stdout);
}
