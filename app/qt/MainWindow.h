// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Form1.h"
#include "app/Window.h"
#include "render/qt/FaceLibrary.h"

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <memory>
#include <optional>

class ControlFollower;

// The real window: it owns the exercise's window (Form1), a widget for each of its controls,
// and stands for the window system in Form1's eyes, turning its property changes into Qt calls
// and Qt's events into its handlers.
class MainWindow final : public QWidget, private WindowSystem
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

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

    QMargins frameNow() const;
    void reportGeometry();
    void followGrantedGeometry();
    void followPrimaryScreen();
    void buildWidgets();

    FaceLibrary m_faces;
    std::unique_ptr<Form1> m_form;
    QWidget* m_figureView = nullptr;
    std::unique_ptr<ControlFollower> m_figureFollower;
    bool m_canPlaceItself = true;
    std::unique_ptr<QAbstractNativeEventFilter> m_granted; // X11 only: GrantedGeometry
    std::optional<QMargins> m_assumedFrame;
    bool m_applying = false;
    bool m_ended = false;
};
