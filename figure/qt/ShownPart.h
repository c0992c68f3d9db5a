// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRectF>

class QWidget;

// The part of a child widget that lies inside its parent, in the widget's own coordinates: the
// whole widget unless the layout has made it larger than the window, as in a tall client area.
// A widget without a parent is shown whole.
QRectF shownPart(const QWidget& widget);

// Repaints a widget whenever its shown part may have changed without its size changing: when it
// moves, and when its parent is resized. A widget that draws according to its shown part must
// then draw all of it again, not only what came into view.
class ShownPartWatch final : public QObject
{
public:
    explicit ShownPartWatch(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_widget;
};
