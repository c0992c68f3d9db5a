// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSize>

#include <functional>

// Tells what the X11 window manager says of a window's geometry, event by event, and when it
// has answered, also where it kept a size of its own. A tiling window manager answers a request
// it will not grant with the size the window already has; Qt then sends the widget no event,
// and the widget goes on believing in the size it asked for.
// - `heard` runs for each ConfigureNotify of the window (with its size in native pixels, and
//   whether the window manager sent it itself) and for each new _NET_FRAME_EXTENTS or
//   _NET_WM_STATE, and when the window manager has mapped the window (no size), before Qt
//   takes the event in;
// - `answered` runs after Qt has taken the events in, once however many came in one go;
// - `letGo` runs when the window manager ends a grab of the pointer or the keyboard, as at the
//   end of a drag of the frame.
class GrantedGeometry final : public QAbstractNativeEventFilter
{
public:
    enum class Heard { Extents, State, Configured, ConfiguredByWindowManager, Mapped };

    GrantedGeometry(quintptr window, quint32 extentsAtom, quint32 stateAtom, QObject* context,
                    std::function<void(Heard, QSize)> heard, std::function<void()> answered,
                    std::function<void()> letGo);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    quintptr m_window;
    quint32 m_extentsAtom;
    quint32 m_stateAtom;
    QObject* m_context;
    std::function<void(Heard, QSize)> m_heard;
    std::function<void()> m_answered;
    std::function<void()> m_letGo;
    bool m_pending = false;
};
