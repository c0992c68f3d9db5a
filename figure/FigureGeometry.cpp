// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/FigureGeometry.h"

// Flattens the figure into one step and one start position per object, at the same index as in
// Figure::objects, so that recompute() needs neither the figure nor its parent lists.
FigureGeometry::FigureGeometry(const Figure& figure)
{
    m_steps.reserve(size_t(figure.objects.size()));
    m_positions.reserve(size_t(figure.objects.size()));
    for (const FigureObject& object : figure.objects) {
        Step step;
        step.kind = object.construction.kind;
        // A polygon keeps -1 for its three parents, since recompute() skips it; a midpoint fills a
        // and b and leaves c at -1.
        if (object.isPoint()) {
            const QList<int>& parents = object.construction.parents;
            step.a = parents.size() > 0 ? parents[0] : -1;
            step.b = parents.size() > 1 ? parents[1] : -1;
            step.c = parents.size() > 2 ? parents[2] : -1;
        }
        m_steps.push_back(step);
        // Constructed points hold the origin only until the recompute() below overwrites them.
        m_positions.push_back(object.isFree() ? object.start : QPointF());
    }
    recompute();
}

bool FigureGeometry::moveFreePoint(int object, QPointF position)
{
    if (!placeFreePoint(object, position))
        return false;
    recompute();
    return true;
}

bool FigureGeometry::placeFreePoint(int object, QPointF position)
{
    // The range test comes first because the index is used unchecked after it.
    if (object < 0 || object >= size() ||
        m_steps[size_t(object)].kind != ConstructionKind::FreePoint)
        return false;
    m_positions[size_t(object)] = position;
    return true;
}

void FigureGeometry::runMemorisedPosition(const MemorisedPosition& memorised)
{
    // Entries that are not free points are skipped silently, and all the others are placed before
    // the single pass. The memorised frame parameters are not applied here.
    for (const MemorisedPoint& point : memorised.points) {
        if (point.object >= 0 && point.object < size() &&
            m_steps[size_t(point.object)].kind == ConstructionKind::FreePoint)
            m_positions[size_t(point.object)] = point.position;
    }
    recompute();
}

void FigureGeometry::recompute()
{
    ++m_computations;
    QPointF* p = m_positions.data();
    // Ascending order matters: parents stand at lower indices, so their positions are already
    // those of this pass.
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const Step& s = m_steps[i];
        switch (s.kind) {
        case ConstructionKind::FreePoint:
        case ConstructionKind::Polygon:
            break;
        case ConstructionKind::TranslationByVector: // a + (c - b): by the vector from b to c
        case ConstructionKind::TranslationTaking:   // a + (c - b): the one taking b onto c
            // With a (1,1), b (2,0) and c (5,4) the image is (4,5).
            p[i] = QPointF(p[s.a].x() + (p[s.c].x() - p[s.b].x()),
                           p[s.a].y() + (p[s.c].y() - p[s.b].y()));
            break;
        case ConstructionKind::Midpoint:
            p[i] = QPointF((p[s.a].x() + p[s.b].x()) / 2, (p[s.a].y() + p[s.b].y()) / 2);
            break;
        case ConstructionKind::HalfTurn: // image of a about the centre b
            // The centre is the midpoint of a and its image: a (1,2) about b (3,3) gives (5,4).
            p[i] = QPointF(2 * p[s.b].x() - p[s.a].x(), 2 * p[s.b].y() - p[s.a].y());
            break;
        }
    }
}
