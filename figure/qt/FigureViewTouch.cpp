// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figure under fingers and a pen: each finger drags its own point, a pen drags as the mouse.

#include "figure/qt/FigureViewModel.h"

#include <QTabletEvent>
#include <QTouchEvent>

// A pen drags as the mouse does, tip down as the left button; taken here, so that no mouse
// event made up from it comes after.
void FigureView::tabletEvent(QTabletEvent* event)
{
    switch (event->type()) {
    case QEvent::TabletPress:
        if (event->button() == Qt::LeftButton)
            pointerPress(event->position());
        break;
    case QEvent::TabletMove:
        pointerMove(event->position(), event->buttons() & Qt::LeftButton);
        break;
    case QEvent::TabletRelease:
        if (event->button() == Qt::LeftButton)
            pointerRelease(event->position());
        break;
    default:
        break;
    }
    event->accept();
}

bool FigureView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return handleTouch(*static_cast<QTouchEvent*>(event));
    case QEvent::TouchCancel:
        if (m_model)
            m_model->touch.cancel();
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

bool FigureView::handleTouch(QTouchEvent& event)
{
    // Taken whole, so that Qt makes no mouse press of the first finger: each finger is its own.
    event.accept();
    if (event.type() == QEvent::TouchBegin)
        setFocus(Qt::MouseFocusReason);
    if (!m_model)
        return true;
    std::vector<TouchDrag::Finger>& fingers = m_model->fingers;
    fingers.clear();
    for (const QEventPoint& point : event.points()) {
        TouchDrag::State state = TouchDrag::State::Stationary;
        switch (point.state()) {
        case QEventPoint::Pressed:
            state = TouchDrag::State::Pressed;
            break;
        case QEventPoint::Updated:
            state = TouchDrag::State::Moved;
            break;
        case QEventPoint::Released:
            state = TouchDrag::State::Released;
            break;
        default:
            break;
        }
        fingers.push_back({point.id(), state, point.position()});
    }
    const bool selectedHeld = m_model->touch.holds(m_model->selected);
    // A point the mouse holds is held too: a finger on it does nothing.
    if (m_model->touch.handle(fingers, m_model->figure, m_model->geometry, mapping(), dragBounds(),
                              grabRadius(), m_model->drag.object()))
        update();
    if (selectedHeld && !m_model->touch.holds(m_model->selected))
        descriptionChanged();
    return true;
}
