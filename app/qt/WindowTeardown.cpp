// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/WindowTeardown.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace
{

// Qt 6.4's Wayland plugin (mended in qtwayland 6.4.3) destroys a window's pending frame
// callback when it hides the window, without the lock its frame-event thread takes when that
// callback comes in: should both happen at once, the callback is destroyed twice and libwayland
// aborts the program. Qt delivers an update request only when no frame callback is pending, so
// the window is hidden from within the first one, with nothing drawn in between.
class HideWhenNoFrameIsDue final : public QObject
{
public:
    HideWhenNoFrameIsDue(QWidget& widget, QWindow& window, QEventLoop& loop)
        : m_widget(widget), m_window(window), m_loop(loop)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        if (m_widget.isVisible()) {
            // Asking for one more takes the lock that the frame thread may still hold while it
            // finishes with the callback just handled: the window goes once it has let go.
            m_window.requestUpdate();
            m_widget.hide();
            m_loop.quit();
        }
        return true;
    }

private:
    QWidget& m_widget;
    QWindow& m_window;
    QEventLoop& m_loop;
};

// How long a compositor that has stopped drawing the window (a minimized one, say) may hold
// back the frame it owes before the window goes all the same.
constexpr int kFrameWaitMs = 500;

} // namespace

void tearDownWindow(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !handle ||
        !window.isVisible())
        return;
    // A new frame would be one more callback to wait for.
    window.setUpdatesEnabled(false);
    QEventLoop loop;
    HideWhenNoFrameIsDue hider(window, *handle, loop);
    handle->installEventFilter(&hider);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(kFrameWaitMs);
    handle->requestUpdate();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    handle->removeEventFilter(&hider);
    window.hide();
}
