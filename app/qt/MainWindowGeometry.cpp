// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow as the window model's window system: the model's size, place and state turned into
// requests, and what the window system answers reported back to the model, through
// WindowManagerAnswers where a window manager answers in its own time.
#include "app/qt/MainWindow.h"

#include "app/qt/QtTwips.h"
#include "app/qt/WindowLog.h"
#ifdef BRIVANE_LINUX_DESKTOP
#include "app/qt/X11Frame.h"
#endif
#include "render/qt/ControlFollower.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

// The frame as the window system has it now. The widget takes in its frame only with a move or
// a resize, and a window manager changes frames without either (borders taken off a maximized
// window, put back on a restored one): its copy can be a frame behind. A window not yet
// created has no frame.
QMargins MainWindow::frameNow() const
{
    if (m_assumedFrame)
        return *m_assumedFrame;
    const QWindow* handle = windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

TwipRect MainWindow::frameTwips() const
{
    return toTwips(geometry().marginsAdded(frameNow()));
}

FrameMargins MainWindow::marginsTwips() const
{
    return toTwips(frameNow());
}

void MainWindow::applyGeometry()
{
    const Window& w = m_form->window();
    if (w.WindowState() == kMaximized && isVisible() && unmanaged()) {
        // No frame, and the room the model was given for it.
        m_applying = true;
        setGeometry(twipsToWholePixels(w.Left()), twipsToWholePixels(w.Top()),
                    std::max(1, twipsToWholePixels(w.Width())),
                    std::max(1, twipsToWholePixels(w.Height())));
        m_applying = false;
        return;
    }
    if (w.WindowState() != kNormal)
        return;
    const FrameMargins& m = w.frameMargins();
    m_applying = true;
    if (m_framePromised && !isVisible()) {
        // Placed by its client area, in the frame promised: Qt, which has not always heard of
        // that frame yet, would take a move of the unmapped window for its client area's.
        setGeometry(
            twipsToWholePixels(static_cast<double>(w.Left()) + m.left),
            twipsToWholePixels(static_cast<double>(w.Top()) + m.top),
            std::max(1, twipsToWholePixels(static_cast<double>(w.Width()) - m.left - m.right)),
            std::max(1, twipsToWholePixels(static_cast<double>(w.Height()) - m.top - m.bottom)));
        m_applying = false;
        return;
    }
    const QSize client(
        std::max(1, twipsToWholePixels(static_cast<double>(w.Width()) - m.left - m.right)),
        std::max(1, twipsToWholePixels(static_cast<double>(w.Height()) - m.top - m.bottom)));
    if (!isVisible()) {
        // Not yet shown, it is placed by its frame: Qt turns that into the client area's place
        // once it knows the frame.
        if (m_canPlaceItself)
            move(twipsToWholePixels(w.Left()), twipsToWholePixels(w.Top()));
        resize(client);
        m_applying = false;
        return;
    }
    m_applying = false;
    // Shown, it is placed by its client area, with the margins as they stand when the request
    // goes out: QWidget::move would turn the frame's place into the client area's with the
    // margins it last heard of, a frame behind while the window manager changes it.
    m_answers.ask(QPoint(twipsToWholePixels(w.Left()), twipsToWholePixels(w.Top())), client);
}

QRect MainWindow::client() const
{
#ifdef BRIVANE_LINUX_DESKTOP
    // Under X11 the platform window has what the window manager said, the widget what it was
    // last told.
    if (m_granted && windowHandle())
        return windowHandle()->geometry();
#endif
    return geometry();
}

QMargins MainWindow::margins() const
{
    return frameNow();
}

void MainWindow::send(const QRect& client)
{
    qCDebug(lcWindow) << "asked for" << client << "in" << frameNow();
    m_applying = true;
    // Where the compositor places the window (Wayland), asking for a place would only be
    // ignored; the size is still ours to ask.
    if (m_canPlaceItself)
        setGeometry(client);
    else
        resize(client.size());
    m_applying = false;
}

void MainWindow::sendSize(QSize client)
{
    qCDebug(lcWindow) << "asked for" << client;
#ifdef BRIVANE_LINUX_DESKTOP
    // Past Qt, which would ask for the place it has too.
    if (m_granted && isVisible()) {
        x11frame::askForSize(winId(), client * devicePixelRatio());
        return;
    }
#endif
    m_applying = true;
    resize(client);
    m_applying = false;
}

void MainWindow::watchHeldReports()
{
    if (!m_answers.holdsReports())
        m_heldReports.stop();
    else if (!m_heldReports.isActive())
        m_heldReports.start();
}

void MainWindow::applyState()
{
    const int state = m_form->window().WindowState();
    m_applying = true;
    if (!isVisible()) {
        setWindowState(state == kMaximized   ? Qt::WindowMaximized
                       : state == kMinimized ? Qt::WindowMinimized
                                             : Qt::WindowNoState);
    } else if (state == kMaximized) {
        m_answers.stateAsked(true);
        watchHeldReports();
        showMaximized();
    } else if (state == kMinimized) {
        showMinimized();
    } else {
        m_answers.stateAsked(false);
        watchHeldReports();
        showNormal();
    }
    m_applying = false;
    // A shown window is put back by the window manager, which knows the frame it restores to;
    // its report then runs the layout with the size limits. Where none runs, the program
    // puts it in place itself.
    if ((state == kNormal && !isVisible()) || (state != kMinimized && isVisible() && unmanaged()))
        applyGeometry();
}

// The window manager has answered: WindowManagerAnswers says whether the model hears of it now.
// No new request goes out from here but those the model's passes make.
void MainWindow::followGrantedGeometry()
{
    const QWindow* handle = windowHandle();
    if (!handle || m_ended)
        return;
    qCDebug(lcWindow) << "answered" << handle->geometry() << handle->frameMargins() << "widget has"
                      << geometry() << frameGeometry() << (m_answers.holdsReports() ? "held" : "");
    m_answers.answered();
    watchHeldReports();
#ifdef BRIVANE_LINUX_DESKTOP
    // The window manager changes the window while a button is held: the user drags its frame.
    if (!m_dragWatch.isActive() && x11frame::pointerButtonHeld())
        m_dragWatch.start();
#endif
}

// The room the desktop leaves windows on the window's screen, frame included.
QRect MainWindow::workArea() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : frameGeometry();
}

TwipRect MainWindow::maximizedGeometry() const
{
    return toTwips(workArea());
}

void MainWindow::reportGeometry()
{
    if (m_applying || m_following)
        return;
    m_answers.moved();
}

// Where the window manager kept a size or place of its own, the widget still believes in the
// one it asked for: it is told the truth, as Qt does for a granted change, so that the pass
// lays the exercise out for the client area the window really has and the whole of it is
// painted.
void MainWindow::report()
{
#ifdef BRIVANE_LINUX_DESKTOP
    QWindow* handle = windowHandle();
    if (m_granted && handle) {
        const QRect granted = handle->geometry();
        m_following = true;
        if (granted.topLeft() != geometry().topLeft()) {
            QMoveEvent moved(granted.topLeft(), geometry().topLeft());
            QCoreApplication::sendEvent(handle, &moved);
        }
        if (granted.size() != size()) {
            QResizeEvent resized(granted.size(), size());
            QCoreApplication::sendEvent(handle, &resized);
        }
        m_following = false;
    }
#endif
    qCDebug(lcWindow) << "reported" << geometry() << frameNow();
    ++m_reporting;
    m_form->window().systemGeometryChanged(frameTwips(), marginsTwips());
    // The pass is over: the figure takes its place before the window paints, which on a
    // resize comes first (an expose), rather than being painted at its old place and again.
    if (--m_reporting == 0)
        m_figureFollower->followNow();
}

// The window was shown before its frame was known, and smaller than the exercise wants it: it
// is laid out for the frame it now has, at the model's own place and size, and they are asked
// for once.
void MainWindow::framed()
{
    Window& w = m_form->window();
    qCDebug(lcWindow) << "framed" << frameNow() << "at" << (client() + frameNow());
    ++m_reporting;
    w.systemGeometryChanged({w.Left(), w.Top(), w.Width(), w.Height()}, marginsTwips());
    applyGeometry();
    if (--m_reporting == 0)
        m_figureFollower->followNow();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    reportGeometry();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager that puts its frame around the window moves the client area without
    // resizing it: the outer size is news all the same.
    reportGeometry();
}
