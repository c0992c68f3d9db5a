// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Which of an X11 window manager's answers the window model hears, and when what the model
// asks for goes out; in native pixels, without X itself, so that each window manager's order
// of events can be played to it.
//
// A window manager maximizes or restores a window in steps, and between them the client area
// and the frame's margins belong to different moments: xfwm4 writes the new
// _NET_FRAME_EXTENTS before it configures the new size; openbox first moves the client inside
// its frame at the old size, then writes the extents, then configures the size. Taken for a
// frame, such a mixture is one the window never had, and the passes that answer it send
// requests while the window manager is still at work. So, while a maximize or restore the
// program asked for settles, nothing is reported and what the model asks for is held; the
// window manager's own word on where the window stands (a synthetic ConfigureNotify), or a
// configure after the new extents, settles it. Then the model hears the window as it stands,
// once, and what it asked for goes out once. Outside a state change, new extents wait for the
// configure that follows them, unless they are the ones the model already has. A window
// manager may also change the state in steps (fluxbox maximizes and restores one direction at
// a time, each step configured and then written to _NET_WM_STATE): a change has settled only
// once the state is the one asked for and the window has been configured since it was asked.
//
// A window mapped before its frame is known (a window manager that does not tell it, or not
// in time) is mapped smaller than the exercise wants it, with room for any frame: KWin takes a
// window whose frame would fill its work area in a direction for one that wants to be
// maximized in that direction. Until the window manager has framed it (its first extents or
// its own word on where the window stands), nothing is reported; then the model lays out for
// that frame at the place and size it wants, and asks for them, once; and until the window
// manager has answered that request with a new size, what it still says of the size the window
// was mapped at is not news either. What the
// passes of one report ask for goes out once, at the report's end: the model's nested passes
// stay as they are, only what reaches the window system is one request. A request places the
// window by its client area, with the margins as they stand when it goes out; one that would
// place it where it stands asks for a size alone, since a window manager that keeps windows in
// its work area (icewm) places a window asked for a place again, even for the place it has,
// and one taller than the work area then stands off the screen.
class WindowManagerAnswers
{
public:
    // The real window, as the window system has it now.
    class Platform
    {
    public:
        virtual ~Platform() = default;
        // The client area on the screen, as the window system last said or was asked.
        virtual QRect client() const = 0;
        // The client area the widget goes by: the one last asked for, until it was told of
        // another. A window manager that keeps a size of its own without a word leaves the
        // two apart.
        virtual QRect widgetClient() const = 0;
        // The frame's margins, read as they stand.
        virtual QMargins margins() const = 0;
        // Asks the window system for this client area.
        virtual void send(const QRect& client) = 0;
        // Asks it for this size of the client area, and no place.
        virtual void sendSize(QSize client) = 0;
        // Tells the window model of the window as it stands.
        virtual void report() = 0;
        // The window manager has framed the window mapped without a known frame: the model
        // lays out for the frame it now has, at the place and size the model wants, and asks
        // for them.
        virtual void framed() = 0;
    };

    // How _NET_WM_STATE has the window: maximized in neither direction, in one, or in both.
    enum class Maximized { No, Partly, Fully };

    // `managed`: a window manager frames the window and answers its requests in its own time.
    WindowManagerAnswers(Platform& platform, bool managed);

    // The client area a window is mapped at before its frame is known: the one `wanted`, less
    // what a frame may take of `room`, the work area (a twelfth in each direction, more than
    // any window manager's title bar and borders take).
    static QSize sizeBeforeItsFrame(QSize wanted, QSize room);

    // The program asked the window manager to maximize (or restore) the shown window.
    void stateAsked(bool maximize);
    // The window manager wrote the window's _NET_WM_STATE.
    void stateChanged(Maximized maximized);
    // The window was mapped before its frame was known, smaller than the model wants it.
    void mappedUnframed();
    // The window manager wrote the window's _NET_FRAME_EXTENTS.
    void extentsChanged();
    // A ConfigureNotify of the window; `byWindowManager` for a synthetic one, the window
    // manager's own word on where the window stands.
    void configured(QSize size, bool byWindowManager);

    // Qt has moved or resized the window after a ConfigureNotify: reported unless held.
    void moved();
    // The events of one go have been taken in.
    void answered();
    // The window manager has not settled in the time it was given: the window as it stands is
    // reported, and what is held goes out.
    void overdue();
    // Tells the model of the window as it stands, whatever is held.
    void report();

    // The model wants the frame's top left corner at `frame` and a client area of `client`.
    void ask(QPoint frame, QSize client);

    // Reports wait for the window manager: a state change settling, extents ahead of their
    // configure, or the first frame of a window mapped without one.
    bool holdsReports() const
    {
        return m_settling || m_extentsAhead || m_awaitingFrame || m_correcting;
    }
    // A window mapped without a known frame has not been framed yet: what the window manager
    // does to it meanwhile (KWin maximizes a window it finds too large) is its own, not the
    // pupil's.
    bool awaitsFrame() const { return m_awaitingFrame; }

private:
    void settle();
    void frame();
    // The window manager has answered the first size asked for: the model hears the window.
    void corrected();
    // Tells the model through `what` (report or framed), and sends what its passes asked once
    // the outermost telling is over; returns the client area's size then asked for.
    std::optional<QSize> tell(void (Platform::*what)());
    // Sends what is held; returns the client area's size asked for, if anything was sent.
    std::optional<QSize> flush();

    Platform& m_platform;
    bool m_managed;
    bool m_settling = false;
    bool m_wantMaximized = false;
    bool m_stateAsAsked = false;    // _NET_WM_STATE is the state asked for
    bool m_configuredSince = false; // the window manager configured the window since
    bool m_awaitingFrame = false;
    bool m_framed = false;
    bool m_correcting = false; // the window's first size asked for, the answer not in yet
    bool m_corrected = false;
    QSize m_mappedSize;
    bool m_extentsAhead = false;
    std::optional<QSize> m_configured; // the last size configured in this go
    int m_reporting = 0;
    bool m_haveReported = false;
    QMargins m_reportedMargins;
    struct Request {
        QPoint frame;
        QSize client;
    };
    std::optional<Request> m_held;
};
