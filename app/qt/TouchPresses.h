// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TouchTargets.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

class QTouchEvent;

// A finger presses the button whose target it lands in (app/TouchTargets), as a finger
// expects: when it is lifted there, not if it was dragged off first. A window button shows
// pressed while the finger holds its target. The target is taken over the window's surface, its
// labels and panes, never from the figure view, which takes its own fingers to drag its points.
// The mouse, the pen and a touch screen that reports a mouse are left as they were, and so is a
// finger that lands on no target: Qt makes it a mouse, as before.
class TouchPresses final : public QObject
{
    Q_OBJECT
public:
    // Over `window`'s window and step buttons, once they are made.
    explicit TouchPresses(QWidget& window);

    // The buttons shown, in the order that settles a tie, and their targets.
    std::vector<QWidget*> shownButtons() const;
    TouchTargets targets() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool follow(QTouchEvent& event);
    void letGo();
    QWidget* buttonAt(QPointF at) const;

    QWidget& m_window;
    std::vector<QPointer<QWidget>> m_buttons;
    // Each finger down since a target took it, by its id: the button it landed on, if any.
    std::map<int, QPointer<QWidget>> m_fingers;
};
