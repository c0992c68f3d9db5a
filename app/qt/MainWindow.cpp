// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/MainWindow.h"

#include "app/PlatformChoice.h"
#include "app/qt/QtTwips.h"
#include "app/qt/TouchPresses.h"
#include "app/qt/WindowLog.h"
#ifdef BRIVANE_LINUX_DESKTOP
#include "app/qt/GrantedGeometry.h"
#include "app/qt/X11Frame.h"
#endif
#include "render/qt/ControlFollower.h"
#include "render/qt/QtColour.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include <chrono>

#include "app/brivane.xpm" // brivane_icon

Q_LOGGING_CATEGORY(lcWindow, "brivane.window", QtWarningMsg)

namespace
{

// How long reports wait for a window manager to settle a maximize or restore, to configure the
// window after new extents, or to frame a window mapped without a known frame. openbox and
// xfwm4 do within a few milliseconds; a window manager that never does (one that ignores the
// request) is not waited for any longer, and an answer later still is a report like any other.
constexpr std::chrono::milliseconds kSettlePatience{500};

// Form_MouseMove's Button: 1 for the left button, 2 the right, 4 the middle, added up.
std::int16_t buttonArgument(Qt::MouseButtons buttons)
{
    return static_cast<std::int16_t>((buttons & Qt::LeftButton ? 1 : 0) |
                                     (buttons & Qt::RightButton ? 2 : 0) |
                                     (buttons & Qt::MiddleButton ? 4 : 0));
}

// Its Shift: 1 for Shift, 2 for Ctrl, 4 for Alt, added up.
std::int16_t shiftArgument(Qt::KeyboardModifiers modifiers)
{
    return static_cast<std::int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                                     (modifiers & Qt::ControlModifier ? 2 : 0) |
                                     (modifiers & Qt::AltModifier ? 4 : 0));
}

int windowStateOf(Qt::WindowStates states)
{
    if (states & Qt::WindowMinimized)
        return kMinimized;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return kMaximized;
    return kNormal;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_form(std::make_unique<Form1>(m_faces, primaryScreenTwips())),
      m_canPlaceItself(canPlaceOwnWindow(QGuiApplication::platformName().toStdString())),
      m_answers(*this, managedByWindowManager())
{
    setObjectName(QStringLiteral("Form1"));
    //: The window's caption, in its title bar: the program's name and the exercise's number.
    setWindowTitle(tr("Brivane (1)"));
    // Read from the program itself: a file would have Qt load every image format's plugin
    // to find which one reads it.
    setWindowIcon(QIcon(QPixmap(brivane_icon)));
    setAccessibleName(windowTitle());
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(RGB(255, 251, 240)));
    setPalette(p);
    // The window paints its own background, after the pages of a new backing store are touched.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    Window& w = m_form->window();
    const TwipRect created = {w.Left(), w.Top(), w.Width(), w.Height()};
    resize(twipsToWholePixels(created.width), twipsToWholePixels(created.height));
    w.setWindowSystem(this);
    m_heldReports.setSingleShot(true);
    m_heldReports.setInterval(kSettlePatience);
    connect(&m_heldReports, &QTimer::timeout, this, [this] {
        if (!m_ended)
            m_answers.overdue();
    });
    followPrimaryScreen();
    buildWidgets();
    new TouchPresses(*this); // a finger's targets, larger than the buttons drawn
}

MainWindow::~MainWindow()
{
    // The widgets observe Form1's controls and unregister as they go: they must go while the
    // controls still exist, before the members do, not after them with the QWidget base.
    m_form->window().setWindowSystem(nullptr);
    m_figureFollower.reset();
    m_figureView = nullptr;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// A window manager frames the window and answers its requests in its own time.
bool MainWindow::managedByWindowManager()
{
#ifndef BRIVANE_LINUX_DESKTOP
    return false;
#else
    return x11frame::onX11() && x11frame::windowManagerRunning();
#endif
}

bool MainWindow::unmanaged() const
{
#ifndef BRIVANE_LINUX_DESKTOP
    return false;
#else
    return x11frame::onX11() && !x11frame::windowManagerRunning();
#endif
}

// The exercise measures its limits against the primary screen: keep its size current when the
// screen changes resolution or another screen becomes the primary one.
void MainWindow::followPrimaryScreen()
{
    auto watch = [this](QScreen* screen) {
        if (!screen)
            return;
        connect(screen, &QScreen::geometryChanged, this,
                [this] { m_form->window().screenChanged(primaryScreenTwips()); });
    };
    watch(QGuiApplication::primaryScreen());
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this, watch](QScreen* screen) {
        watch(screen);
        m_form->window().screenChanged(primaryScreenTwips());
    });
}

void MainWindow::repaintWindow()
{
    m_figureFollower->followNow();
    repaint();
}

void MainWindow::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    emit programEnded();
    QCoreApplication::exit(0);
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || m_applying)
        return;
    // A state the window manager puts on a window it has not framed yet is its own doing (KWin
    // maximizes a window it finds too large for its work area), not the pupil's.
    if (m_answers.awaitsFrame()) {
        qCDebug(lcWindow) << "state" << windowState() << "before the frame: not the pupil's";
        return;
    }
    m_form->window().systemStateChanged(windowStateOf(windowState()));
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Only moves over the window's own surface, not over one of its controls.
    const QPoint at = event->position().toPoint();
    if (childAt(at) == nullptr) {
        m_form->Form_MouseMove(buttonArgument(event->buttons()), shiftArgument(event->modifiers()),
                               pixelsToTwips(at.x()), pixelsToTwips(at.y()));
    }
    QWidget::mouseMoveEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    endProgram();
}
