// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowManagerAnswers.h"

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QSize>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class QWindow;

// What the window asks of an X11 window manager, in the EWMH's and Motif's terms: a frame with
// a title and no buttons, the functions the exercise's own buttons use, the frame it will get,
// known before the window is mapped where the window manager tells it, and sizes without a
// place; and what it reads of the window manager's answers (its state).
namespace x11frame
{

// Whether the application runs on X11 (Qt's xcb platform).
bool onX11();

// Whether a window manager announces itself on the display (_NET_SUPPORTING_WM_CHECK). Without
// one nothing frames, maximizes or moves the window but the program itself.
bool windowManagerRunning();

// Whether the window manager says it tells a window's frame before mapping it
// (_NET_REQUEST_FRAME_EXTENTS among the hints of _NET_SUPPORTED).
bool windowManagerPromisesFrames();

// The atom of _NET_FRAME_EXTENTS, the property in which the window manager tells a window's frame.
quint32 frameExtentsAtom();
// The atom of _NET_WM_STATE, in which it tells a window's state.
quint32 stateAtom();
// Whether _NET_WM_STATE has the window maximized in neither direction, in one or in both.
WindowManagerAnswers::Maximized maximized(quintptr window);

// Asks for a frame with a border, resize handles and a title bar, and no button, menu or
// close function in it (the window's own buttons take their place), with the functions those
// buttons need: moving, resizing and minimizing, and maximizing once the window is mapped
// (writeFunctions). Written on the native window itself, after Qt has written its own: call
// it each time the native window is made, before it is mapped or its frame asked for.
void askForFrame(QWindow& window);

// Writes the window's Motif hints, with the maximize function or without. A window that says
// it can be maximized is one Mutter maximizes when it first maps it if it covers more than
// 80 % of the work area, as the exercise's window does: it says so only once mapped.
void writeFunctions(quintptr window, bool maximizable);

// Asks for a client area of `clientSize` (native pixels) and no place: a window manager that
// keeps windows in its work area (icewm) places a window asked for a place again, even for the
// place it has, and a window taller than the work area then stands off the screen.
void askForSize(quintptr window, QSize clientSize);

// Whether a mouse button is held down, wherever the pointer is: the user still drags the frame.
bool pointerButtonHeld();

// xfwm4 drops a window's requests while the user holds its frame, without the answer the ICCCM
// asks for, and Qt, which takes a size asked for as the window's until told otherwise, will not
// ask for it again. Once the window manager has let go of the pointer and keyboard, asks once
// more for `clientSize` if the window has another size.
void askAgainForLostSize(quintptr window, QSize clientSize);

} // namespace x11frame

// Asks the window manager which frame it will put around a window not yet mapped
// (_NET_REQUEST_FRAME_EXTENTS). `done` runs once, from the event loop: with the frame promised
// when the answer is in, or with none when `patience` has run out without one.
class FrameExtentsRequest final : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameExtentsRequest(QWindow& window, std::chrono::milliseconds patience,
                        std::function<void(std::optional<QMargins> promised)> done);
    ~FrameExtentsRequest() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // The window's _NET_FRAME_EXTENTS as the server has them, if written.
    std::optional<QMargins> extents() const;
    void finish(std::optional<QMargins> promised);

    quintptr m_window;
    quint32 m_extentsAtom = 0;
    std::function<void(std::optional<QMargins>)> m_done;
    QTimer m_patience;
    bool m_waiting = false;
};
