// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSize>

#include <functional>
#include <optional>

// Tells when the X11 window manager has answered about a window's geometry, also when it kept
// a size of its own, and when it changed the frame around it. A tiling window manager answers
// a request it will not grant with the size the window already has; Qt then sends the widget
// no event, and the widget goes on believing in the size it asked for. `answered` runs after
// Qt has taken the answer in, once however many answers came in one go, with the last client
// size the window manager configured or confirmed among them (native pixels), if any: a
// property's change alone says nothing of the size. `letGo` runs when the
// window manager ends a grab of the pointer or the keyboard, as at the end of a drag of the
// frame.
class GrantedGeometry final : public QAbstractNativeEventFilter
{
public:
    GrantedGeometry(quintptr window, QObject* context,
                    std::function<void(std::optional<QSize>)> answered,
                    std::function<void()> letGo);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    quintptr m_window;
    QObject* m_context;
    std::function<void(std::optional<QSize>)> m_answered;
    std::function<void()> m_letGo;
    bool m_pending = false;
    std::optional<QSize> m_configured;
};
