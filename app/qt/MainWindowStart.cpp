// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow's start-up on the window system: the load handler run once the window knows its
// frame, where an X11 window manager says which it will be, and the window's first map.
#include "app/qt/MainWindow.h"

#include "app/qt/QtTwips.h"
#include "app/qt/WindowLog.h"
#ifdef BRIVANE_LINUX_DESKTOP
#include "app/qt/GrantedGeometry.h"
#include "app/qt/X11Frame.h"
#endif
#include "render/Twips.h"
#include "render/qt/ControlFollower.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <chrono>

namespace
{

#ifdef BRIVANE_LINUX_DESKTOP
// How long start-up waits for the window manager to say which frame it will draw. On two
// loaded cores openbox, xfwm4 and icewm answered each of 200 requests within 7 ms (medians
// under 0.3 ms); seven times that leaves room for a program that starts on a busy machine,
// and costs the pupil three frames under a window manager that never answers (fluxbox). Past
// it the pupil's time wins: the window is shown before its frame is known, and is laid out
// for the frame once it has one.
constexpr std::chrono::milliseconds kFramePatience{50};
// How often a drag of the frame is looked at to see whether it is over.
constexpr std::chrono::milliseconds kDragWatch{100};
#endif

} // namespace

void MainWindow::start()
{
#ifndef BRIVANE_LINUX_DESKTOP
    m_form->Form_Load();
#else
    if (!x11frame::onX11() || !x11frame::windowManagerPromisesFrames()) {
        m_form->Form_Load();
        return;
    }
    // The native window, not yet mapped, so that the window manager can be asked about it; the
    // frame it is asked about is the one the window will ask for.
    winId();
    x11frame::askForFrame(*windowHandle());
    const auto asked = std::chrono::steady_clock::now();
    m_frameRequest = std::make_unique<FrameExtentsRequest>(
        *windowHandle(), kFramePatience, [this, asked](std::optional<QMargins> promised) {
            const std::chrono::duration<double, std::milli> waited =
                std::chrono::steady_clock::now() - asked;
            qCDebug(lcWindow) << (promised ? "frame promised" : "no frame promised") << "after"
                              << waited.count() << "ms:" << promised.value_or(QMargins())
                              << "Qt has" << frameNow();
            if (promised) {
                m_framePromised = true;
                m_form->window().frameExpected(toTwips(*promised));
            } else {
                // Made again when shown, it is placed by its frame: Qt takes a place given
                // before the window exists as the frame's, and one given after as the client
                // area's, for a frame it does not know yet. An answer to the window asked about
                // would be lost with it; the window shown is framed all the same.
                destroy();
            }
            m_form->Form_Load();
        });
#endif
}

void MainWindow::showWindow()
{
    m_figureFollower->followNow();
#ifndef BRIVANE_LINUX_DESKTOP
    // Not show(), which on Qt's platform for the web makes every window full screen.
    QWidget::setVisible(true);
#else
    const bool beforeItsFrame = managedByWindowManager() && !m_framePromised && !isVisible();
    if (x11frame::onX11()) {
        winId();
        x11frame::askForFrame(*windowHandle());
    }
    if (beforeItsFrame) {
        mapBeforeItsFrame();
    } else {
        if (managedByWindowManager() && !isVisible())
            keepOffTheWorkAreasEdge();
        QWidget::show();
    }
    watchWindowManager();
#endif
    // Where Qt draws the frame itself (Wayland), its margins are known once the window is shown,
    // and no event tells of them: without this report the frame would stand out of the screen.
    if (!m_canPlaceItself)
        m_answers.report();
}

#ifdef BRIVANE_LINUX_DESKTOP
// A frame that fills the work area in both directions (a panel leaves less room than the
// exercise's rule takes) is one xfwm4 takes for a window that wants to be maximized: the window
// is shown a pixel less high than the work area then, the height a window manager that keeps
// windows in it would grant, and the rule is applied to it as to any height granted.
void MainWindow::keepOffTheWorkAreasEdge()
{
    const QRect room = workArea();
    const Window& w = m_form->window();
    if (twipsToWholePixels(w.Width()) < room.width() ||
        twipsToWholePixels(w.Height()) < room.height())
        return;
    const FrameMargins& m = w.frameMargins();
    const int client =
        room.height() - 1 - twipsToWholePixels(static_cast<double>(m.top) + m.bottom);
    qCDebug(lcWindow) << "shown" << client << "high for the work area" << room;
    m_applying = true;
    resize(width(), std::max(1, client));
    m_applying = false;
}

// Mapped unframed, a window as large as the room the exercise gives it would be framed larger
// than the work area, which KWin takes for a window that wants to be maximized in each
// direction it fills. So it is shown smaller, leaving room for any frame within the work area,
// at its place; the model keeps the size it wants, and gets it once the window manager has
// framed the window (WindowManagerAnswers::mappedUnframed, MainWindow::framed).
void MainWindow::mapBeforeItsFrame()
{
    const QRect room = workArea();
    const QSize shown = WindowManagerAnswers::sizeBeforeItsFrame(size(), room.size());
    qCDebug(lcWindow) << "shown before its frame at" << shown << "for" << size() << "in" << room;
    m_answers.mappedUnframed();
    m_applying = true;
    resize(shown);
    QWidget::show();
    m_applying = false;
    watchHeldReports();
}

// The window manager has let go of the frame the user was dragging: the limits have their say.
void MainWindow::windowManagerLetGo()
{
    if (m_ended)
        return;
    m_form->window().systemLetGo();
    if (m_form->window().sizeIsOurs())
        x11frame::askAgainForLostSize(winId(), size());
}

void MainWindow::watchWindowManager()
{
    if (m_granted || !x11frame::onX11())
        return;
    m_granted = std::make_unique<GrantedGeometry>(
        winId(), x11frame::frameExtentsAtom(), x11frame::stateAtom(), this,
        [this](GrantedGeometry::Heard heard, QSize size) {
            switch (heard) {
            case GrantedGeometry::Heard::Extents:
                m_answers.extentsChanged();
                watchHeldReports();
                return;
            case GrantedGeometry::Heard::State:
                m_answers.stateChanged(x11frame::maximized(winId()));
                return;
            case GrantedGeometry::Heard::Mapped:
                // Placed now: the window may say it can be maximized.
                x11frame::writeFunctions(winId(), true);
                return;
            case GrantedGeometry::Heard::Configured:
            case GrantedGeometry::Heard::ConfiguredByWindowManager: {
                const qreal ratio = devicePixelRatio();
                m_answers.configured(
                    QSize(qRound(size.width() / ratio), qRound(size.height() / ratio)),
                    heard == GrantedGeometry::Heard::ConfiguredByWindowManager);
                return;
            }
            }
        },
        [this] { followGrantedGeometry(); }, [this] { windowManagerLetGo(); });
    // KWin ends its own drag of the frame without an ungrab the window hears of: a drag is
    // over once no button is held any more.
    m_dragWatch.setSingleShot(true);
    m_dragWatch.setInterval(kDragWatch);
    connect(&m_dragWatch, &QTimer::timeout, this, [this] {
        if (x11frame::pointerButtonHeld())
            m_dragWatch.start();
        else
            windowManagerLetGo();
    });
    qApp->installNativeEventFilter(m_granted.get());
}
#endif
