// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/GrantedGeometry.h"

#include <QByteArray>
#include <QMetaObject>

#include <utility>

#include <xcb/xproto.h>

GrantedGeometry::GrantedGeometry(quintptr window, quint32 extentsAtom, quint32 stateAtom,
                                 QObject* context, std::function<void(Heard, QSize)> heard,
                                 std::function<void()> answered, std::function<void()> letGo)
    : m_window(window), m_extentsAtom(extentsAtom), m_stateAtom(stateAtom), m_context(context),
      m_heard(std::move(heard)), m_answered(std::move(answered)), m_letGo(std::move(letGo))
{
}

bool GrantedGeometry::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != QByteArrayView("xcb_generic_event_t"))
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event the window manager sent itself, as it does for a refusal and
    // to say where it put the window. A new frame (its extents are a property) can come
    // without a new client size.
    switch (event->response_type & 0x7f) {
    case XCB_FOCUS_IN: {
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
        if (focus->event == m_window && focus->mode == XCB_NOTIFY_MODE_UNGRAB)
            QMetaObject::invokeMethod(m_context, m_letGo, Qt::QueuedConnection);
        return false;
    }
    case XCB_MAP_NOTIFY: {
        const auto* map = static_cast<const xcb_map_notify_event_t*>(message);
        if (map->window == m_window)
            m_heard(Heard::Mapped, QSize());
        return false;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
        if (configure->window != m_window)
            return false;
        m_heard((event->response_type & 0x80) ? Heard::ConfiguredByWindowManager
                                              : Heard::Configured,
                QSize(configure->width, configure->height));
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->window != m_window)
            return false;
        if (property->atom == m_extentsAtom)
            m_heard(Heard::Extents, QSize());
        else if (property->atom == m_stateAtom)
            m_heard(Heard::State, QSize());
        break;
    }
    default:
        return false;
    }
    if (m_pending)
        return false;
    // Qt takes the event in after this filter: look once it has.
    m_pending = true;
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            m_pending = false;
            m_answered();
        },
        Qt::QueuedConnection);
    return false;
}
