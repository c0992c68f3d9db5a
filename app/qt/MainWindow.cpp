// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/MainWindow.h"

#include "app/PlatformChoice.h"
#include "app/qt/FigureViewFactory.h"
#include "app/qt/TouchPresses.h"
#include "app/qt/WindowButton.h"
#ifdef BRIVANE_LINUX_DESKTOP
#include "app/qt/GrantedGeometry.h"
#include "app/qt/X11Frame.h"
#endif
#include "render/Twips.h"
#include "render/qt/ControlFollower.h"
#include "render/qt/LabelWidget.h"
#include "render/qt/PaneWidget.h"
#include "render/qt/QtColour.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "app/brivane.xpm" // brivane_icon

namespace
{

// What the window system reports of the window, and what the exercise is told of it; on with
// QT_LOGGING_RULES=brivane.window.debug=true, for a window manager that lays the window out
// wrong.
Q_LOGGING_CATEGORY(lcWindow, "brivane.window", QtWarningMsg)

#ifdef BRIVANE_LINUX_DESKTOP
// How long start-up waits for the window manager to say which frame it will draw before it
// lays the window out without one. Those that say they will (openbox, xfwm4, Mutter) do in a
// millisecond or two, a few more on a loaded machine. A later answer is still taken: the window
// is laid out again for that frame and mapped once, at its place. Only a window manager that
// has not answered at all by kFrameGiveUp gets the window shown unframed, placed again once
// framed (xfwm4 takes such a window, as tall as the screen once framed, for a maximized one).
constexpr std::chrono::milliseconds kFramePatience{50};
constexpr std::chrono::milliseconds kFrameGiveUp{1000};

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
#endif

// How long reports wait for a window manager to settle a maximize or restore, or to configure
// the window after new extents. openbox and xfwm4 do within a few milliseconds; a window
// manager that never does (one that ignores the request) is not waited for any longer, and an
// answer later still is a report like any other.
constexpr std::chrono::milliseconds kSettlePatience{500};

// A window manager frames the window and answers its requests in its own time.
bool managedByWindowManager()
{
#ifndef BRIVANE_LINUX_DESKTOP
    return false;
#else
    return onX11() && x11frame::windowManagerRunning();
#endif
}

FrameMargins toTwips(const QMargins& m)
{
    return {pixelsToTwips(m.left()), pixelsToTwips(m.top()), pixelsToTwips(m.right()),
            pixelsToTwips(m.bottom())};
}

ScreenSize primaryScreenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return {pixelsToTwips(g.width()), pixelsToTwips(g.height())};
}

TwipRect toTwips(const QRect& r)
{
    return {pixelsToTwips(r.x()), pixelsToTwips(r.y()), pixelsToTwips(r.width()),
            pixelsToTwips(r.height())};
}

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

void MainWindow::start()
{
#ifndef BRIVANE_LINUX_DESKTOP
    m_form->Form_Load();
#else
    if (!onX11() || !x11frame::windowManagerPromisesFrames()) {
        m_form->Form_Load();
        return;
    }
    // The native window, not yet mapped, so that the window manager can be asked about it.
    winId();
    const auto asked = std::chrono::steady_clock::now();
    m_frameRequest = std::make_unique<FrameExtentsRequest>(
        *windowHandle(), kFramePatience, kFrameGiveUp,
        [this] {
            // The layout goes ahead without a frame; the window is shown once it knows one.
            qCDebug(lcWindow) << "no frame promised after" << kFramePatience.count()
                              << "ms: laid out without one, shown once it is";
            m_frameLate = true;
            m_form->Form_Load();
        },
        [this, asked](std::optional<QMargins> promised) {
            const std::chrono::duration<double, std::milli> waited =
                std::chrono::steady_clock::now() - asked;
            qCDebug(lcWindow) << (promised ? "frame promised" : "no frame promised") << "after"
                              << waited.count() << "ms:" << promised.value_or(QMargins())
                              << "Qt has" << frameNow();
            Window& w = m_form->window();
            const FrameMargins frame = promised ? toTwips(*promised) : FrameMargins{};
            if (promised) {
                m_framePromised = true;
                if (!m_frameLate)
                    w.frameExpected(frame);
            } else {
                // Made again when shown, it is placed by its frame: Qt takes a place given
                // before the window exists as the frame's, and one given after as the client
                // area's, for a frame it does not know yet.
                destroy();
            }
            if (!std::exchange(m_frameLate, false)) {
                m_form->Form_Load();
                return;
            }
            // Form_Load has run for no frame: the window is laid out again for the frame
            // promised, as for any frame reported, placed for it and shown, once.
            if (promised)
                w.systemGeometryChanged({w.Left(), w.Top(), w.Width(), w.Height()}, frame);
            applyGeometry();
            if (std::exchange(m_showWaiting, false)) {
                showWindow();
                repaintWindow();
            }
        });
#endif
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_firstTouch.ahead(painter, m_bands);
    // What Qt's own background would fill: the region, opaque children left out.
    for (const QRect& r : event->region())
        painter.fillRect(r, palette().window());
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

void MainWindow::buildWidgets()
{
    Form1& f = *m_form;
    // The widgets that take the keyboard, with their controls' places in the tab order.
    std::vector<std::pair<int, QWidget*>> tabStops;
    auto tabStop = [&tabStops](QWidget* widget, const Control& control) {
        tabStops.emplace_back(control.TabIndex(), widget);
    };

    //: What a screen reader calls the forward step button (to the answer, or the next question).
    const QString forward = tr("Suivant");
    //: What a screen reader calls the back step button.
    const QString back = tr("Précédent");
    // In creation order, so that later controls lie above earlier ones.
    for (int i : {1, 0}) {
        auto* step = new PaneWidget(f.Picture1(i), m_faces, this);
        step->setFocusPolicy(Qt::TabFocus);
        step->setClickable(true);
        step->setAccessibleName(i == 0 ? forward : back);
        connect(step, &PaneWidget::clicked, this,
                [this, i] { m_form->Picture1_Click(static_cast<std::int16_t>(i)); });
        tabStop(step, f.Picture1(i));
    }
    auto* donc = new PaneWidget(f.PictDonc, m_faces, this, &m_threadFaces);
    //: What a screen reader calls the observation pane; the label's caption beside it takes over.
    donc->setAccessibleName(tr("Observations"));
    donc->setFocusPolicy(Qt::TabFocus);
    tabStop(donc, f.PictDonc);
    auto* logo = new PaneWidget(f.PictLogo, m_faces, this, &m_threadFaces);
    //: What a screen reader calls the pane with the logo in the lower right corner.
    logo->setAccessibleName(tr("Logo"));
    logo->setFocusPolicy(Qt::ClickFocus);

    struct ButtonSlot {
        CommandButton& model;
        void (Form1::*handler)();
    };
    for (const ButtonSlot& b : {ButtonSlot{f.CommandFin, &Form1::CommandFin_Click},
                                ButtonSlot{f.CommandAgrandir, &Form1::CommandAgrandir_Click},
                                ButtonSlot{f.CommandRéduire, &Form1::CommandRéduire_Click}}) {
        auto* button = new WindowButton(b.model, this);
        tabStop(button, b.model);
        connect(button, &QAbstractButton::clicked, this,
                [this, handler = b.handler] { (m_form.get()->*handler)(); });
    }

    auto* hypo = new PaneWidget(f.PictHypo, m_faces, this, &m_threadFaces);
    //: What a screen reader calls the construction pane; the label's caption beside it takes
    //: over.
    hypo->setAccessibleName(tr("Construction"));
    hypo->setFocusPolicy(Qt::TabFocus);
    tabStop(hypo, f.PictHypo);

    m_figureView = createFigureView(this, &m_bands);
    m_figureView->setObjectName(QStringLiteral("Figure"));
    m_figureFollower = std::make_unique<ControlFollower>(f.Figure, *m_figureView);
    tabStop(m_figureView, f.Figure);

    (new LabelWidget(f.Label2, m_faces, this))->setBuddy(donc);
    (new LabelWidget(f.Label1, m_faces, this))->setBuddy(hypo);
    (new LabelWidget(f.LabelNuméro, m_faces, this))->announceAfter(f.Label2);

    buildStepKeys();

    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
}

// A presenter's remote sends Page Down and Page Up: from anywhere in the window they do what a
// click on the forward or back step button does, through the same handler, also when that
// button is hidden.
void MainWindow::buildStepKeys()
{
    for (const auto& [key, index] : {std::pair{Qt::Key_PageDown, std::int16_t{0}},
                                     std::pair{Qt::Key_PageUp, std::int16_t{1}}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this,
                [this, index = index] { m_form->Picture1_Click(index); });
    }
}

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

bool MainWindow::unmanaged() const
{
#ifndef BRIVANE_LINUX_DESKTOP
    return false;
#else
    return onX11() && !x11frame::windowManagerRunning();
#endif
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
    m_applying = true;
    // Where the compositor places the window (Wayland), asking for a place would only be
    // ignored; the size is still ours to ask.
    if (m_canPlaceItself)
        setGeometry(client);
    else
        resize(client.size());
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
        m_answers.stateAsked();
        watchHeldReports();
        showMaximized();
    } else if (state == kMinimized) {
        showMinimized();
    } else {
        m_answers.stateAsked();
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

void MainWindow::showWindow()
{
    if (m_frameLate) {
        m_showWaiting = true;
        return;
    }
    m_figureFollower->followNow();
#ifndef BRIVANE_LINUX_DESKTOP
    // Not show(), which on Qt's platform for the web makes every window full screen.
    QWidget::setVisible(true);
#else
    if (onX11()) {
        winId();
        x11frame::askForFunctions(*windowHandle());
    }
    QWidget::show();
    if (!m_granted && QGuiApplication::platformName() == QLatin1String("xcb")) {
        m_granted = std::make_unique<GrantedGeometry>(
            winId(), x11frame::frameExtentsAtom(), this,
            [this](GrantedGeometry::Heard heard, QSize size) {
                if (heard == GrantedGeometry::Heard::Extents) {
                    m_answers.extentsChanged();
                    watchHeldReports();
                    return;
                }
                const qreal ratio = devicePixelRatio();
                m_answers.configured(
                    QSize(qRound(size.width() / ratio), qRound(size.height() / ratio)),
                    heard == GrantedGeometry::Heard::ConfiguredByWindowManager);
            },
            [this] { followGrantedGeometry(); },
            [this] {
                if (m_ended)
                    return;
                m_form->window().systemLetGo();
                if (m_form->window().sizeIsOurs())
                    x11frame::askAgainForLostSize(winId(), size());
            });
        qApp->installNativeEventFilter(m_granted.get());
    }
#endif
    // Where Qt draws the frame itself (Wayland), its margins are known once the window is shown,
    // and no event tells of them: without this report the frame would stand out of the screen.
    if (!m_canPlaceItself)
        m_answers.report();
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

TwipRect MainWindow::maximizedGeometry() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return toTwips(s ? s->availableGeometry() : frameGeometry());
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

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !m_applying)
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
