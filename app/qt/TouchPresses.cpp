// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/TouchPresses.h"

#include "render/qt/PaneWidget.h"

#include <QAbstractButton>
#include <QPointingDevice>
#include <QTouchEvent>

namespace
{

// A finger exactly as near to two buttons goes to the one that loses least: maximizing is
// undone by the same button, minimizing from the task bar, a step by the other step button;
// closing loses the pupil's figure.
constexpr const char* kButtons[] = {"CommandAgrandir", "CommandRéduire", "Picture1(0)",
                                    "Picture1(1)", "CommandFin"};

void showDown(QWidget* button, bool down)
{
    if (auto* b = qobject_cast<QAbstractButton*>(button))
        b->setDown(down);
}

void press(QWidget* button)
{
    if (auto* b = qobject_cast<QAbstractButton*>(button)) {
        b->setDown(false);
        b->click();
    } else if (auto* step = qobject_cast<PaneWidget*>(button)) {
        step->click();
    }
}

} // namespace

TouchPresses::TouchPresses(QWidget& window) : QObject(&window), m_window(window)
{
    for (const char* name : kButtons) {
        if (auto* button =
                window.findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly))
            m_buttons.emplace_back(button);
    }
    // A finger that lands on a button, a label, a pane or the bare window comes up to the
    // window, which none of those take; the figure view takes its own.
    window.setAttribute(Qt::WA_AcceptTouchEvents);
    window.installEventFilter(this);
}

std::vector<QWidget*> TouchPresses::shownButtons() const
{
    std::vector<QWidget*> shown;
    for (const QPointer<QWidget>& button : m_buttons) {
        if (button && button->isVisibleTo(&m_window))
            shown.push_back(button);
    }
    return shown;
}

TouchTargets TouchPresses::targets() const
{
    std::vector<QRectF> boxes;
    for (const QWidget* button : shownButtons())
        boxes.emplace_back(button->geometry());
    return TouchTargets(std::move(boxes));
}

QWidget* TouchPresses::buttonAt(QPointF at) const
{
    const int index = targets().at(at);
    return index < 0 ? nullptr : shownButtons()[std::size_t(index)];
}

bool TouchPresses::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return follow(*static_cast<QTouchEvent*>(event));
    case QEvent::TouchCancel:
        letGo();
        return false;
    default:
        return false;
    }
}

bool TouchPresses::follow(QTouchEvent& event)
{
    const QPointingDevice* device = event.pointingDevice();
    if (!device || device->type() != QInputDevice::DeviceType::TouchScreen)
        return false;
    if (event.type() == QEvent::TouchBegin) {
        letGo();
        bool onTarget = false;
        for (const QEventPoint& point : event.points()) {
            if (point.state() != QEventPoint::Pressed)
                continue;
            QWidget* button = buttonAt(point.position());
            m_fingers[point.id()] = button;
            onTarget = onTarget || button;
        }
        // On no target: Qt makes the finger a mouse, as before.
        if (!onTarget) {
            m_fingers.clear();
            return false;
        }
    }
    for (const QEventPoint& point : event.points()) {
        const QEventPoint::State state = point.state();
        if (state == QEventPoint::Pressed && event.type() != QEvent::TouchBegin) {
            m_fingers[point.id()] = buttonAt(point.position());
            continue;
        }
        const auto finger = m_fingers.find(point.id());
        if (finger == m_fingers.end())
            continue;
        QWidget* button = finger->second;
        const bool onIt = button && buttonAt(point.position()) == button;
        if (state == QEventPoint::Released) {
            m_fingers.erase(finger);
            if (onIt)
                press(button);
            else
                showDown(button, false);
        } else if (state == QEventPoint::Pressed || state == QEventPoint::Updated) {
            showDown(button, onIt);
        }
    }
    // Taken whole: Qt makes no mouse of a finger a target took.
    event.accept();
    return true;
}

void TouchPresses::letGo()
{
    for (const auto& [id, button] : m_fingers)
        showDown(button, false);
    m_fingers.clear();
}
