// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/PaneTextAccessible.h"

#include "render/PictureBox.h"
#include "render/Twips.h"
#include "render/qt/PaneWidget.h"

// Answers questions about a pane's text from the pane's own PaneText and reading position, keeping
// no copy. Line queries turn an offset into a line index and go through line(), which cuts the
// text between that line's bounds; other boundaries go to Qt's base class. Places go from twips to
// pane pixels to the screen, and back again for a point.
void PaneTextAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int PaneTextAccessible::cursorPosition() const
{
    return m_pane->readingPosition();
}

void PaneTextAccessible::setCursorPosition(int position)
{
    // The pane clamps the position to its text and announces only a real change.
    m_pane->setReadingPosition(position);
}

QString PaneTextAccessible::text(int startOffset, int endOffset) const
{
    const QString& all = m_pane->paneText().text();
    // A start at the very end passes and gives an empty text. An end past the text is cut by
    // mid(): with 5 characters, 3 to 9 gives the last two.
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size())
        return {};
    return all.mid(startOffset, endOffset - startOffset);
}

int PaneTextAccessible::characterCount() const
{
    return m_pane->paneText().size();
}

QString PaneTextAccessible::line(int index, int* startOffset, int* endOffset) const
{
    const auto& lines = m_pane->paneText().lines();
    // Tested while still signed, because the callers pass -1 for no line and the casts below would
    // make that a huge index.
    if (index < 0 || index >= int(lines.size())) {
        *startOffset = -1;
        *endOffset = -1;
        return {};
    }
    *startOffset = lines[size_t(index)].start;
    *endOffset = lines[size_t(index)].end;
    return text(*startOffset, *endOffset);
}

// Lines are the pane's own, as drawn; Qt's defaults know only line feeds. Characters, words
// and sentences are Qt's, found over the same text.
QString PaneTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    const int at = m_pane->paneText().lineAt(offset);
    return line(at < 0 ? -1 : at - 1, startOffset, endOffset);
}

QString PaneTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                         endOffset);
    const int at = m_pane->paneText().lineAt(offset);
    // Without the test, an offset on no line would turn from -1 into 0 and be answered with the
    // first line.
    return line(at < 0 ? -1 : at + 1, startOffset, endOffset);
}

QString PaneTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    return line(m_pane->paneText().lineAt(offset), startOffset, endOffset);
}

namespace
{

// The pane's image starts inside its border, if it has one.
QPointF imageOrigin(const PictureBox& box)
{
    // Must match the shift by one pixel that PaneWidget::drawList() makes after drawing the
    // border.
    return box.BorderStyle() != 0 ? QPointF(1, 1) : QPointF();
}

} // namespace

QRect PaneTextAccessible::characterRect(int offset) const
{
    const QRectF box = m_pane->paneText().characterBox(offset);
    if (box.isNull())
        return {};
    const QPointF origin = imageOrigin(m_pane->pane());
    const QRectF local(origin + QPointF(twipsToPixels(box.left()), twipsToPixels(box.top())),
                       QSizeF(twipsToPixels(box.width()), twipsToPixels(box.height())));
    // Rounds outwards so the whole character is covered: 10.4 to 15.2 becomes 10 to 16.
    const QRect r = local.toAlignedRect();
    return QRect(m_pane->mapToGlobal(r.topLeft()), r.size());
}

int PaneTextAccessible::offsetAtPoint(const QPoint& point) const
{
    // The steps of characterRect() in reverse; the origin is in pixels, so it comes off before the
    // change to twips.
    const QPointF local = QPointF(m_pane->mapFromGlobal(point)) - imageOrigin(m_pane->pane());
    return m_pane->paneText().offsetAt(QPointF(pixelsToTwips(local.x()), pixelsToTwips(local.y())));
}

QString PaneTextAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    // One face and one colour throughout: nothing to tell apart.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
