// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/MainWindow.h"

#include "app/PlatformChoice.h"
#include "app/qt/FigureViewFactory.h"
#ifndef Q_OS_WIN
#include "app/qt/GrantedGeometry.h"
#endif
#include "app/qt/WindowButton.h"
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
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

// What the window system reports of the window, and what the exercise is told of it; on with
// QT_LOGGING_RULES=brivane.window.debug=true, for a window manager that lays the window out
// wrong.
Q_LOGGING_CATEGORY(lcWindow, "brivane.window", QtWarningMsg)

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
      m_canPlaceItself(canPlaceOwnWindow(QGuiApplication::platformName().toStdString()))
{
    setObjectName(QStringLiteral("Form1"));
    //: The window's caption, in its title bar: the program's name and the exercise's number.
    setWindowTitle(tr("Brivane (1)"));
    setWindowIcon(QIcon(QStringLiteral(":/app/brivane.xpm")));
    setAccessibleName(windowTitle());
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(RGB(255, 251, 240)));
    setPalette(p);
    setAutoFillBackground(true);
    setMouseTracking(true);

    Window& w = m_form->window();
    const TwipRect created = {w.Left(), w.Top(), w.Width(), w.Height()};
    resize(twipsToWholePixels(created.width), twipsToWholePixels(created.height));
    w.setWindowSystem(this);
    followPrimaryScreen();
    buildWidgets();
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
    auto* donc = new PaneWidget(f.PictDonc, m_faces, this);
    //: What a screen reader calls the observation pane; the label's caption beside it takes over.
    donc->setAccessibleName(tr("Observations"));
    donc->setFocusPolicy(Qt::TabFocus);
    tabStop(donc, f.PictDonc);
    auto* logo = new PaneWidget(f.PictLogo, m_faces, this);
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

    auto* hypo = new PaneWidget(f.PictHypo, m_faces, this);
    //: What a screen reader calls the construction pane; the label's caption beside it takes
    //: over.
    hypo->setAccessibleName(tr("Construction"));
    hypo->setFocusPolicy(Qt::TabFocus);
    tabStop(hypo, f.PictHypo);

    m_figureView = createFigureView(this);
    m_figureView->setObjectName(QStringLiteral("Figure"));
    m_figureFollower = std::make_unique<ControlFollower>(f.Figure, *m_figureView);
    tabStop(m_figureView, f.Figure);

    (new LabelWidget(f.Label2, m_faces, this))->setBuddy(donc);
    (new LabelWidget(f.Label1, m_faces, this))->setBuddy(hypo);
    (new LabelWidget(f.LabelNuméro, m_faces, this))->announceAfter(f.Label2);

    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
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
    const QMargins m = frameNow();
    return {pixelsToTwips(m.left()), pixelsToTwips(m.top()), pixelsToTwips(m.right()),
            pixelsToTwips(m.bottom())};
}

void MainWindow::applyGeometry()
{
    const Window& w = m_form->window();
    if (w.WindowState() != kNormal)
        return;
    const FrameMargins& m = w.frameMargins();
    m_applying = true;
    // Where the compositor places the window (Wayland), asking for a place would only be
    // ignored; the size is still ours to ask.
    if (m_canPlaceItself)
        move(twipsToWholePixels(w.Left()), twipsToWholePixels(w.Top()));
    resize(std::max(1, twipsToWholePixels(static_cast<double>(w.Width()) - m.left - m.right)),
           std::max(1, twipsToWholePixels(static_cast<double>(w.Height()) - m.top - m.bottom)));
    m_applying = false;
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
        showMaximized();
    } else if (state == kMinimized) {
        showMinimized();
    } else {
        showNormal();
    }
    m_applying = false;
    // A shown window is put back by the window system, which knows the frame it restores to;
    // its report then runs the layout with the size limits.
    if (state == kNormal && !isVisible())
        applyGeometry();
}

void MainWindow::showWindow()
{
    m_figureFollower->followNow();
    QWidget::show();
#ifndef Q_OS_WIN
    if (!m_granted && QGuiApplication::platformName() == QLatin1String("xcb")) {
        m_granted =
            std::make_unique<GrantedGeometry>(winId(), this, [this] { followGrantedGeometry(); });
        qApp->installNativeEventFilter(m_granted.get());
    }
#endif
    // Where Qt draws the frame itself (Wayland), its margins are known once the window is shown,
    // and no event tells of them: without this report the frame would stand out of the screen.
    if (!m_canPlaceItself)
        reportGeometry();
}

// The window manager has answered. Where it kept a size or place of its own, the widget still
// believes in the one it asked for: tell it the truth, as Qt does for a granted change, so
// that its resize event lays the exercise out for the client area the window really has and
// the whole of it is painted. A frame that changed around an unchanged client area (borders
// put back on a restored window) is news to the window model all the same. No new request
// goes out from here.
void MainWindow::followGrantedGeometry()
{
    QWindow* handle = windowHandle();
    if (!handle || m_ended)
        return;
    const QRect granted = handle->geometry();
    qCDebug(lcWindow) << "answered" << granted << handle->frameMargins() << "widget has"
                      << geometry() << frameGeometry();
    if (granted.topLeft() != geometry().topLeft()) {
        QMoveEvent moved(granted.topLeft(), geometry().topLeft());
        QCoreApplication::sendEvent(handle, &moved);
    }
    if (granted.size() != size()) {
        QResizeEvent resized(granted.size(), size());
        QCoreApplication::sendEvent(handle, &resized);
        return;
    }
    // Only the frame is news here: a report of the size would be of the one asked for, which
    // the window manager may still refuse.
    const FrameMargins now = marginsTwips();
    const FrameMargins& known = m_form->window().frameMargins();
    const auto px = [](float twips) { return twipsToWholePixels(twips); };
    if (px(now.left) != px(known.left) || px(now.top) != px(known.top) ||
        px(now.right) != px(known.right) || px(now.bottom) != px(known.bottom))
        reportGeometry();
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
    if (m_applying)
        return;
    qCDebug(lcWindow) << "reported" << geometry() << frameNow();
    m_form->window().systemGeometryChanged(frameTwips(), marginsTwips());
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
