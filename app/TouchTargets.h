// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

// Where a finger presses which button, in device-independent pixels (a page's CSS pixels). A
// button's target is a square of kLeastSide centred on it, or its own box where that is larger,
// cut where it meets a neighbour's halfway between the two buttons, so that the nearer button
// has the finger. A finger on such a cut goes to the button given first. No pixel is drawn
// larger: only where a finger lands is read differently.
class TouchTargets
{
public:
    // What a finger can hit without looking: WCAG 2.2's least target, 2.5.8 (level AA).
    static constexpr qreal kLeastSide = 24;

    // The boxes of the buttons shown, as drawn, the one that wins a cut first.
    explicit TouchTargets(const std::vector<QRectF>& boxes);

    // The button a finger at `at` presses, by its place in the list, or -1 for none.
    int at(QPointF at) const;
    // Where a finger presses the button at `index`: its left and top edges included, and its
    // right and bottom ones where they are a cut.
    QRectF target(int index) const { return m_targets[std::size_t(index)].rect; }

    // A lone button's target: its box grown to kLeastSide where it is smaller, about its centre.
    static QRectF reach(const QRectF& box);

private:
    struct Target {
        QRectF rect;
        bool cutRight = false;
        bool cutBottom = false;
    };
    std::vector<Target> m_targets;
};
