// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/BandCuts.h"

#include "render/Twips.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bandcuts
{

namespace
{

constexpr float kTwipsPerPoint = 20.0f;
// How far past a stroke's rows a cut beside it falls.
constexpr float kClearOfStroke = 1.0f;

bool isStroke(const DrawOp& op)
{
    return op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Arc;
}

bool crossedByStroke(const std::vector<DrawOp>& ops, float row)
{
    return std::any_of(ops.begin(), ops.end(), [row](const DrawOp& op) {
        if (!isStroke(op))
            return false;
        const Rows r = rowsOf(op);
        // A stroke that is not finite may reach any row.
        return !(std::isfinite(r.top) && std::isfinite(r.bottom)) ||
               (r.top <= row && row <= r.bottom);
    });
}

} // namespace

Rows rowsOf(const DrawOp& op)
{
    // A stroke reaches half its width past its ends and sides (square caps), and an antialiased
    // pixel past that; it runs through pixel centres. Three pixels more than its width is room.
    const float strokeRoom = float(op.widthPx + 3) * kTwipsPerPixel;
    switch (op.kind) {
    case DrawOp::Kind::Clear:
        break;
    case DrawOp::Kind::Text: {
        const float em = op.font.size * kTwipsPerPoint;
        return {op.y1 - kInkAbove * em, op.y1 + kInkBelow * em};
    }
    case DrawOp::Kind::Line:
        return {std::min(op.y1, op.y2) - strokeRoom, std::max(op.y1, op.y2) + strokeRoom};
    case DrawOp::Kind::Arc:
        return {op.y1 - op.radius - strokeRoom, op.y1 + op.radius + strokeRoom};
    }
    constexpr float all = std::numeric_limits<float>::max();
    return {-all, all};
}

void cut(const std::vector<DrawOp>& ops, float height, int bands, float least,
         std::vector<float>& cuts)
{
    cuts.clear();
    float previous = 0;
    for (int i = 1; i < bands; ++i) {
        const float share = height * float(i) / float(bands);
        float best = 0;
        float bestDistance = std::numeric_limits<float>::max();
        auto consider = [&](float row) {
            if (!std::isfinite(row) || row < previous + least || row > height - least ||
                std::abs(row - share) >= bestDistance || crossedByStroke(ops, row))
                return;
            best = row;
            bestDistance = std::abs(row - share);
        };
        // The share itself, or else the nearest row just clear of a stroke.
        consider(share);
        for (const DrawOp& op : ops) {
            if (!isStroke(op))
                continue;
            const Rows r = rowsOf(op);
            consider(r.top - kClearOfStroke);
            consider(r.bottom + kClearOfStroke);
        }
        if (bestDistance == std::numeric_limits<float>::max())
            continue;
        cuts.push_back(best);
        previous = best;
    }
}

void replayRows(const std::vector<DrawOp>& ops, std::size_t first, float top, float bottom,
                Canvas& target)
{
    for (std::size_t i = first; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        const Rows r = rowsOf(op);
        if (r.bottom < top || r.top > bottom)
            continue;
        replayOp(op, target);
    }
}

} // namespace bandcuts
