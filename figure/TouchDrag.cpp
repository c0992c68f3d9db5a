// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/TouchDrag.h"

#include <algorithm>
#include <cmath>

int TouchDrag::heldBy(int finger) const
{
    for (const Hold& hold : m_holds) {
        if (hold.finger == finger)
            return hold.drag.object();
    }
    return -1;
}

bool TouchDrag::holds(int object) const
{
    return std::any_of(m_holds.begin(), m_holds.end(),
                       [object](const Hold& hold) { return hold.drag.object() == object; });
}

// Holds last from one event to the next: a press adds one, moves look it up by finger id, and a
// release removes it.
bool TouchDrag::handle(const std::vector<Finger>& fingers, const Figure& figure,
                       FigureGeometry& geometry, const ViewMapping& mapping, const QRectF& bounds,
                       double radius, int alsoHeld)
{
    bool moved = false;
    for (const Finger& finger : fingers) {
        // A finger with no place (not a number, infinite) changes nothing.
        if (!std::isfinite(finger.position.x()) || !std::isfinite(finger.position.y()))
            continue;
        // The iterator is valid only until m_holds changes, so the cases that add or erase a hold
        // leave the switch straight afterwards.
        auto hold = std::find_if(m_holds.begin(), m_holds.end(),
                                 [&finger](const Hold& h) { return h.finger == finger.id; });
        switch (finger.state) {
        case State::Pressed: {
            if (hold != m_holds.end())
                break; // a press the window system told twice
            const int caught =
                FreePointDrag::pointAt(figure, geometry, mapping, finger.position, radius);
            // Holds made earlier in this same event count too: of two fingers landing on one point
            // together, the first in the list gets it.
            if (caught < 0 || caught == alsoHeld || holds(caught))
                break;
            Hold fresh;
            fresh.finger = finger.id;
            // Catching a point does not move it, so a press alone leaves the figure as it was.
            fresh.drag.begin(caught, finger.position, geometry, mapping);
            m_holds.push_back(fresh);
            break;
        }
        case State::Moved:
            // A finger that slides onto a point without having been pressed there has no hold and
            // catches nothing.
            if (hold != m_holds.end()) {
                geometry.placeFreePoint(hold->drag.object(),
                                        hold->drag.target(finger.position, bounds, mapping));
                moved = true;
            }
            break;
        case State::Stationary:
            break;
        case State::Released:
            if (hold != m_holds.end()) {
                // Where the finger left it, which a last move may not have told.
                geometry.placeFreePoint(hold->drag.object(),
                                        hold->drag.target(finger.position, bounds, mapping));
                moved = true;
                // Erased last, since the placing above still reads the drag. The point is then
                // free for a press later in the list.
                m_holds.erase(hold);
            }
            break;
        }
    }
    // An event with only presses and stationary fingers needs neither computing nor painting.
    if (moved)
        geometry.recompute();
    return moved;
}
