// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Form1.h"
#include "app/Window.h"
#include "app/WindowManagerAnswers.h"
#include "render/qt/FaceLibrary.h"
#include "render/qt/threads/BandPool.h"
#include "render/qt/threads/FirstTouch.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class ControlFollower;
class FrameExtentsRequest;
class GrantedGeometry;

// The real window: it owns the exercise's window (Form1), a widget for each of its controls,
// and stands for the window system in Form1's eyes, turning its property changes into Qt calls
// and Qt's events into its handlers.
class MainWindow final : public QWidget,
                         private WindowSystem,
                         private WindowManagerAnswers::Platform
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs the exercise's load handler, once the window knows the frame it will be shown in:
    // under an X11 window manager, as soon as it has said which (or has been waited for long
    // enough), so that the first layout pass is for that frame and the window is mapped once,
    // at its place and size.
    void start();

    Form1& form() { return *m_form; }
    QWidget& figureView() { return *m_figureView; }

    // The window's outer frame and client area as the window system has them now, in twips.
    TwipRect frameTwips() const;
    FrameMargins marginsTwips() const;

    // Frames the window as a window system would (in pixels) where the platform has no frame:
    // pictures of the window as a desktop shows it (brivane-snapshot --frame). Before Form_Load.
    void assumeFrame(const QMargins& frame) { m_assumedFrame = frame; }

signals:
    void programEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyGeometry() override;
    void applyState() override;
    void showWindow() override;
    void repaintWindow() override;
    void endProgram() override;
    TwipRect maximizedGeometry() const override;

    // What the window manager's answers are to the window model (WindowManagerAnswers).
    QRect client() const override;
    QRect widgetClient() const override { return geometry(); }
    QMargins margins() const override;
    void send(const QRect& client) override;
    void sendSize(QSize client) override;
    void report() override;
    void framed() override;

#ifdef BRIVANE_LINUX_DESKTOP
    // Shows the window before the window manager has said which frame it will put around it:
    // smaller than the exercise wants it, by the room any frame may take in the work area.
    void mapBeforeItsFrame();
    void keepOffTheWorkAreasEdge();
    void windowManagerLetGo();
    // Watches what the X11 window manager answers about the shown window.
    void watchWindowManager();
#endif
    QMargins frameNow() const;
    QRect workArea() const;
    void reportGeometry();
    void followGrantedGeometry();
    // Reports held for the window manager wait this long at most.
    void watchHeldReports();
    void followPrimaryScreen();
    void buildWidgets();
    void buildStepKeys();
    // Under X11 with no window manager, nothing but the program maximizes or restores it.
    bool unmanaged() const;
    static bool managedByWindowManager();

    // The threads that paint the figure in bands; the widgets go before it.
#ifdef Q_OS_WASM
    BandPool m_bands{1}; // the page's Qt is single-threaded: no thread, one pass
#else
    BandPool m_bands;
#endif
    FaceLibrary m_faces;
    FirstTouch m_firstTouch; // a new backing store's pages, on those threads
    std::unique_ptr<Form1> m_form;
    QWidget* m_figureView = nullptr;
    std::unique_ptr<ControlFollower> m_figureFollower;
    bool m_canPlaceItself = true;
#ifdef BRIVANE_LINUX_DESKTOP
    // X11's: app/qt/GrantedGeometry and app/qt/X11Frame are built only where it is.
    std::unique_ptr<GrantedGeometry> m_granted;
    std::unique_ptr<FrameExtentsRequest> m_frameRequest;
#endif
    // The window manager said which frame it will draw, before the window was first shown.
    bool m_framePromised = false;
    std::optional<QMargins> m_assumedFrame;
    bool m_applying = false;
    bool m_following = false; // the widget is being told the geometry its window has
    int m_reporting = 0;      // layout passes a report of the window's geometry is running
    WindowManagerAnswers m_answers;
    QTimer m_heldReports;
    QTimer m_dragWatch; // a drag of the frame, until no button is held
    bool m_ended = false;
};
