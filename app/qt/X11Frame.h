// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QSize>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class QWindow;

// What the window asks of an X11 window manager, in the EWMH's and Motif's terms: the functions
// the exercise's own buttons use, and the frame it will get, known before the window is mapped.
namespace x11frame
{

// Whether a window manager announces itself on the display (_NET_SUPPORTING_WM_CHECK). Without
// one nothing frames, maximizes or moves the window but the program itself.
bool windowManagerRunning();

// Whether the window manager says it tells a window's frame before mapping it
// (_NET_REQUEST_FRAME_EXTENTS among the hints of _NET_SUPPORTED).
bool windowManagerPromisesFrames();

// The atom of _NET_FRAME_EXTENTS, the property in which the window manager tells a window's frame.
quint32 frameExtentsAtom();

// Asks for a title bar and no buttons in the frame, with the functions the window's own buttons
// need: moving, resizing, minimizing and maximizing, but not closing. Call it on a window not
// yet mapped.
void askForFunctions(QWindow& window);

// xfwm4 drops a window's requests while the user holds its frame, without the answer the ICCCM
// asks for, and Qt, which takes a size asked for as the window's until told otherwise, will not
// ask for it again. Once the window manager has let go of the pointer and keyboard, asks once
// more for `clientSize` if the window has another size.
void askAgainForLostSize(quintptr window, QSize clientSize);

} // namespace x11frame

// Asks the window manager which frame it will put around a window not yet mapped
// (_NET_REQUEST_FRAME_EXTENTS). `done` runs once, from the event loop: with the frame promised
// when the answer is in, or with none when `giveUp` has run out without one. `late` runs
// once, before it, if `patience` runs out first: the answer may still come.
class FrameExtentsRequest final : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameExtentsRequest(QWindow& window, std::chrono::milliseconds patience,
                        std::chrono::milliseconds giveUp, std::function<void()> late,
                        std::function<void(std::optional<QMargins> promised)> done);
    ~FrameExtentsRequest() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void finish(std::optional<QMargins> promised);

    quintptr m_window;
    quint32 m_extentsAtom = 0;
    std::function<void()> m_late;
    std::function<void(std::optional<QMargins>)> m_done;
    QTimer m_patience;
    QTimer m_giveUp;
    bool m_waiting = false;
};
