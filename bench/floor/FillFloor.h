// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QImage;

// The floor every drawing benchmark is measured against: filling a whole image once with an
// opaque colour through QPainter, as a window's background is filled. The machine is shared
// and noisy, so the work and the floor alternate run by run in the same process, and the
// figures are medians.
struct FloorComparison {
    double workMs = 0;
    double floorMs = 0;
    int runs = 0;
    double ratio() const { return workMs / floorMs; }
};

// Runs `work` and a fill of `floorImage` one after the other, `runs` times each.
FloorComparison compareWithFill(QImage& floorImage, const std::function<void()>& work, int runs);

// The middle value (the upper of the two middle ones for an even count); `values` not empty.
double median(std::vector<double> values);

// One line of the table: what, its median, the floor's, the ratio and the target (none if 0).
void printComparison(const QString& what, const FloorComparison& c, double target = 0);
