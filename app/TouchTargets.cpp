// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TouchTargets.h"

#include <algorithm>

TouchTargets::TouchTargets(const std::vector<QRectF>& boxes)
{
    m_targets.reserve(boxes.size());
    for (const QRectF& box : boxes) {
        Target t{reach(box)};
        // Halfway between two buttons is as near to either: each target ends there. Buttons
        // stand in a row or a column, never diagonally apart.
        for (const QRectF& other : boxes) {
            if (&other == &box || !t.rect.intersects(reach(other)))
                continue;
            if (box.right() <= other.left()) {
                t.rect.setRight(std::min(t.rect.right(), (box.right() + other.left()) / 2));
                t.cutRight = true;
            } else if (other.right() <= box.left()) {
                t.rect.setLeft(std::max(t.rect.left(), (other.right() + box.left()) / 2));
            } else if (box.bottom() <= other.top()) {
                t.rect.setBottom(std::min(t.rect.bottom(), (box.bottom() + other.top()) / 2));
                t.cutBottom = true;
            } else if (other.bottom() <= box.top()) {
                t.rect.setTop(std::max(t.rect.top(), (other.bottom() + box.top()) / 2));
            }
        }
        m_targets.push_back(t);
    }
}

QRectF TouchTargets::reach(const QRectF& box)
{
    const qreal width = std::max(box.width(), kLeastSide);
    const qreal height = std::max(box.height(), kLeastSide);
    const QPointF centre = box.center();
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

int TouchTargets::at(QPointF at) const
{
    // A target holds its left and top edges and, as a pixel does, not its right and bottom
    // ones, so that a finger on the edge of two lone targets that meet has one button; a cut
    // it holds, so that the button given first has a finger on it.
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        const Target& t = m_targets[i];
        const bool inX = at.x() >= t.rect.left() &&
                         (at.x() < t.rect.right() || (t.cutRight && at.x() == t.rect.right()));
        const bool inY = at.y() >= t.rect.top() &&
                         (at.y() < t.rect.bottom() || (t.cutBottom && at.y() == t.rect.bottom()));
        if (inX && inY)
            return int(i);
    }
    return -1;
}
