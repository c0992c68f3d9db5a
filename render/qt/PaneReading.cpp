// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading position in a text pane: where a screen reader reads, moved with the arrow keys.
// Nothing of it is drawn; assistive technology is told of each move.

#include "render/qt/PaneWidget.h"

#include <QAccessible>
#include <QKeyEvent>

#include <algorithm>

int PaneWidget::readingPosition() const
{
    return std::clamp(m_readingPosition, 0, paneText().size());
}

void PaneWidget::setReadingPosition(int offset)
{
    const int kept = std::clamp(offset, 0, paneText().size());
    if (kept == m_readingPosition)
        return;
    m_readingPosition = kept;
    QAccessibleTextCursorEvent moved(this, kept);
    QAccessible::updateAccessibility(&moved);
}

bool PaneWidget::moveReadingPosition(const QKeyEvent& event)
{
    using Move = PaneText::Move;
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    Move move;
    switch (event.key()) {
    case Qt::Key_Left:
        move = Move::PreviousCharacter;
        break;
    case Qt::Key_Right:
        move = Move::NextCharacter;
        break;
    case Qt::Key_Up:
        move = Move::PreviousLine;
        break;
    case Qt::Key_Down:
        move = Move::NextLine;
        break;
    case Qt::Key_Home:
        move = ctrl ? Move::TextStart : Move::LineStart;
        break;
    case Qt::Key_End:
        move = ctrl ? Move::TextEnd : Move::LineEnd;
        break;
    default:
        return false;
    }
    setReadingPosition(paneText().moved(readingPosition(), move));
    return true;
}
