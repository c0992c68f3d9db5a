// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/X11Frame.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace
{

// Talks to the X server and the window manager over the xcb connection that Qt already holds. The
// functions in x11frame read properties of the root and of a window, and write hints and sizes;
// those that need the connection give a plain negative answer or do nothing without it.
// FrameExtentsRequest asks the window manager for a window's frame margins and hands the result to
// its callback, after a property notification, a timeout or, with no connection, a queued call.
// Replies from xcb are malloc'd, so FreeReply releases them with free().
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// Null when there is no application object or Qt does not run on X11; callers test for that before
// they send a request.
xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The root window of the first screen the server lists, where the window manager keeps the
// properties read below.
xcb_window_t rootOf(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// Each call waits for a round trip to the server. The 0 lets the server create a name it does not
// know yet, so None comes back only when the request fails.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

namespace x11frame
{

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool windowManagerRunning()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, rootOf(c), check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // The property counts when it holds a window id, which is one 32-bit item or 4 bytes. A
    // property that is not set comes back with format 0.
    return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4;
}

bool windowManagerPromisesFrames()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // Far more than any window manager lists.
    constexpr std::uint32_t kMostHints = 4096;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, rootOf(c), supported, XCB_ATOM_ATOM, 0, kMostHints), nullptr));
    // Only format 32 may be read as an array of atoms; an unset property has format 0 and ends
    // here too.
    if (!reply || reply->format != 32)
        return false;
    const auto* hints = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes 4 of them, so 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(hints, hints + count, request) != hints + count;
}

quint32 frameExtentsAtom()
{
    xcb_connection_t* c = connection();
    return c ? atom(c, "_NET_FRAME_EXTENTS") : xcb_atom_t{XCB_ATOM_NONE};
}

quint32 stateAtom()
{
    xcb_connection_t* c = connection();
    return c ? atom(c, "_NET_WM_STATE") : xcb_atom_t{XCB_ATOM_NONE};
}

WindowManagerAnswers::Maximized maximized(quintptr window)
{
    using Maximized = WindowManagerAnswers::Maximized;
    xcb_connection_t* c = connection();
    if (!c)
        return Maximized::No;
    // Far more than any window manager writes.
    constexpr std::uint32_t kMostStates = 64;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, static_cast<xcb_window_t>(window), atom(c, "_NET_WM_STATE"),
                         XCB_ATOM_ATOM, 0, kMostStates),
        nullptr));
    // A window without the property, or one the server no longer knows, counts as not maximized.
    if (!reply || reply->format != 32)
        return Maximized::No;
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    auto has = [&](const char* name) {
        return std::find(states, states + count, atom(c, name)) != states + count;
    };
    // Each direction is a state of its own: both present add up to 2, Fully; one alone, as for a
    // window stretched only in height, gives 1, Partly.
    const int directions =
        int(has("_NET_WM_STATE_MAXIMIZED_HORZ")) + int(has("_NET_WM_STATE_MAXIMIZED_VERT"));
    return directions == 2 ? Maximized::Fully : directions == 1 ? Maximized::Partly : Maximized::No;
}

void askForFrame(QWindow& window)
{
    // Qt's own flags first: it rewrites the hints from them whenever it makes the native window
    // or its flags change, and would add a system menu, a minimize and a maximize button to
    // them, which xfwm4, icewm and fluxbox then draw.
    window.setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // winId() makes the native window if there is none yet, so that the hints have a window to
    // stand on. The maximize function stays out until writeFunctions() is called with true.
    writeFunctions(window.winId(), false);
}

void writeFunctions(quintptr window, bool maximizable)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // Motif's layout: flags, functions, decorations, input mode, status.
    enum : std::uint32_t {
        // The bits belong to three separate fields, so values recur: 2 is kDecorations in the
        // flags, kResize in the functions and kBorder in the decorations. The functions come to 14
        // without maximizing and 30 with it.
        kFunctions = 1,
        kDecorations = 2,
        kResize = 2,
        kMove = 4,
        kMinimize = 8,
        kMaximize = 16,
        kBorder = 2,
        kResizeHandles = 4,
        kTitle = 8,
    };
    // No close function: a window manager that goes by the functions (xfwm4, Mutter) then
    // draws no close button either. Minimizing and maximizing stay, for the window's own
    // buttons: without them Mutter and xfwm4 refuse both.
    const std::uint32_t hints[5] = {kFunctions | kDecorations,
                                    kResize | kMove | kMinimize |
                                        (maximizable ? kMaximize : std::uint32_t{0}),
                                    kBorder | kResizeHandles | kTitle, 0, 0};
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    // The five 32-bit items replace the property as a whole, and its type is the same atom as its
    // name.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), motif, motif,
                        32, 5, hints);
    // Without the flush the change could wait in xcb's output buffer until something else sends
    // it.
    xcb_flush(c);
}

void askForSize(quintptr window, QSize clientSize)
{
    xcb_connection_t* c = connection();
    // X refuses a width or height of zero, and a negative one would turn into a huge number in the
    // casts below.
    if (!c || clientSize.isEmpty())
        return;
    const std::uint32_t size[] = {static_cast<std::uint32_t>(clientSize.width()),
                                  static_cast<std::uint32_t>(clientSize.height())};
    // The values must follow the order of the mask bits, width before height. For a window under a
    // window manager this is a request, which the manager may grant, alter or ignore.
    xcb_configure_window(c, static_cast<xcb_window_t>(window),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(c);
}

bool pointerButtonHeld()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, rootOf(c)), nullptr));
    // The mask also carries modifier keys such as Shift and Control, so only the button bits are
    // kept.
    constexpr std::uint16_t kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                       XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    return reply && (reply->mask & kButtons) != 0;
}

void askAgainForLostSize(quintptr window, QSize clientSize)
{
    xcb_connection_t* c = connection();
    if (!c || clientSize.isEmpty())
        return;
    const auto id = static_cast<xcb_window_t>(window);
    // The size is asked of the server itself, since Qt's record of it can differ from what the
    // window really has.
    const Reply<xcb_get_geometry_reply_t> real(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    // With no reply there is no size to compare, and with the right size already there a further
    // request would be needless.
    if (!real || (real->width == clientSize.width() && real->height == clientSize.height()))
        return;
    askForSize(window, clientSize);
}

} // namespace x11frame

FrameExtentsRequest::FrameExtentsRequest(QWindow& window, std::chrono::milliseconds patience,
                                         std::function<void(std::optional<QMargins>)> done)
    : m_window(window.winId()), m_done(std::move(done))
{
    m_patience.setSingleShot(true);
    m_patience.setInterval(patience);
    // An answer the event loop has not taken in yet, on a busy machine, is an answer all the
    // same: the property is read before giving up.
    connect(&m_patience, &QTimer::timeout, this,
            [this] { finish(m_waiting ? extents() : std::nullopt); });
    xcb_connection_t* c = connection();
    if (!c) {
        // Queued, so that the callback does not run before the constructor has returned.
        QMetaObject::invokeMethod(
            this, [this] { finish(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    // Set before the filter is installed, since nativeEventFilter() compares each property change
    // with it.
    m_extentsAtom = atom(c, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(m_window);
    request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // The filter and m_waiting are in place before the request goes out, so the answer finds both
    // ready.
    qGuiApp->installNativeEventFilter(this);
    m_waiting = true;
    // A message to the window manager goes to the root window with the two substructure masks,
    // which the manager listens for; request.window tells it which window is meant.
    xcb_send_event(c, 0, rootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    m_patience.start();
}

FrameExtentsRequest::~FrameExtentsRequest()
{
    // The application object may already be gone. Removing a filter that finish() has removed
    // before does nothing.
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

bool FrameExtentsRequest::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_waiting || eventType != QByteArrayView("xcb_generic_event_t"))
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event that another client sent, so it is masked off before the
    // type is compared.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->window != m_window || property->atom != m_extentsAtom)
        return false;
    // The first matching change is the answer; later ones are passed over by the test at the top.
    m_waiting = false;
    // Read here, as the window manager wrote it: Qt reads it only for a window manager that
    // says it writes the property, and not always in time.
    const std::optional<QMargins> promised = extents();
    // From the event loop, as a timeout is.
    QMetaObject::invokeMethod(
        this, [this, promised] { finish(promised); }, Qt::QueuedConnection);
    // The event is not consumed, so Qt still handles the same property change itself.
    return false;
}

std::optional<QMargins> FrameExtentsRequest::extents() const
{
    xcb_connection_t* c = connection();
    if (!c)
        return std::nullopt;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, static_cast<xcb_window_t>(m_window),
                                                m_extentsAtom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr));
    // Anything but four 32-bit values, 16 bytes in all, counts as no answer.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // Left, right, top, bottom.
    const auto* e = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle two change places: 4, 5, 30, 6 in the
    // property becomes QMargins(4, 30, 5, 6).
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

void FrameExtentsRequest::finish(std::optional<QMargins> promised)
{
    m_patience.stop();
    m_waiting = false;
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
    // The callback is taken out of m_done before it runs, so a second finish(), from a timeout or
    // a queued call still on its way, finds nothing to call.
    if (auto done = std::exchange(m_done, nullptr))
        done(promised);
}
