// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/BandCuts.h"

#include "render/Twips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace bandcuts
{

namespace
{

constexpr float kTwipsPerPoint = 20.0f;
// How far past a stroke's rows a cut beside it falls.
constexpr float kClearOfStroke = 1.0f;
// A band's time goes mostly into its glyphs' edges, blended into the back colour pixel by
// pixel: a text weighs its characters times a glyph's width (half an em), spread over the body
// of its line, from 0.3 em below its top to an em; its back colour a sixteenth of that a pixel.
constexpr float kGlyphWidth = 0.5f;
constexpr float kBodyTop = 0.3f;
constexpr float kFillWork = 1.0f / 16.0f;
constexpr int kSlices = 256;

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

void shares(const std::vector<DrawOp>& ops, float width, float height, int bands,
            std::vector<float>& rows)
{
    rows.clear();
    if (bands < 2 || !std::isfinite(height) || height <= 0)
        return;
    // Each slice's work by row, first as its change from the slice above.
    const float slice = height / float(kSlices);
    std::array<float, kSlices> work{};
    work[0] = std::isfinite(width) ? std::max(width, 0.0f) * kFillWork : 0.0f;
    for (const DrawOp& op : ops) {
        const float em = op.font.size * kTwipsPerPoint;
        const float top = op.y1 + kBodyTop * em;
        const float bottom = op.y1 + em;
        if (op.kind != DrawOp::Kind::Text || !std::isfinite(top) || !std::isfinite(bottom) ||
            em <= 0 || bottom <= 0 || top >= height)
            continue;
        const float perRow = float(op.text.size()) * kGlyphWidth * em;
        // Clamped before they are made whole: a far text must not overflow an int.
        const float most = float(kSlices - 1);
        const int first = int(std::clamp(top / slice, 0.0f, most));
        const int last = int(std::clamp(bottom / slice, 0.0f, most));
        work[size_t(first)] += perRow;
        if (last + 1 < kSlices)
            work[size_t(last) + 1] -= perRow;
    }
    float perRow = 0;
    float all = 0;
    for (float& w : work) {
        perRow += w;
        w = std::max(perRow, 0.0f) * slice;
        all += w;
    }
    if (!(all > 0) || !std::isfinite(all)) {
        for (int i = 1; i < bands; ++i)
            rows.push_back(height * float(i) / float(bands));
        return;
    }
    float above = 0; // the work of the slices above slice k
    std::size_t k = 0;
    for (int i = 1; i < bands; ++i) {
        const float target = all * float(i) / float(bands);
        while (k + 1 < kSlices && above + work[k] < target)
            above += work[k++];
        const float within = work[k] > 0 ? std::clamp((target - above) / work[k], 0.0f, 1.0f) : 0;
        rows.push_back((float(k) + within) * slice);
    }
}

void clearOfStrokes(const std::vector<DrawOp>& ops, float height, float least,
                    std::vector<float>& cuts)
{
    std::size_t made = 0;
    float previous = 0;
    for (float share : cuts) {
        // A band too thin to pay grows to the least height rather than going.
        share = std::max(share, previous + least);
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
        cuts[made++] = best;
        previous = best;
    }
    cuts.resize(made);
}

void cut(const std::vector<DrawOp>& ops, float width, float height, int bands, float least,
         std::vector<float>& cuts)
{
    shares(ops, width, height, bands, cuts);
    clearOfStrokes(ops, height, least, cuts);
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
