// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/FigureViewSettings.h"
#include "figure/ParseError.h"
#include "figure/ViewMapping.h"

#include <QPointF>
#include <QStringView>
#include <QWidget>

#include <memory>
#include <optional>

// The interactive figure in the middle of the window. It reads its description once, at
// creation, draws at whatever size the window gives it and lets the pupil drag the free
// points with a mouse, a pen or a finger; its key (R, either case) puts them back.
// A description it cannot read leaves it showing why, in place of the figure.
class FigureView : public QWidget
{
    Q_OBJECT

public:
    explicit FigureView(const FigureViewSettings& settings, QWidget* parent = nullptr);
    ~FigureView() override;

    const FigureViewSettings& settings() const { return m_settings; }
    // Why the description could not be read; empty when the figure is shown.
    const std::optional<ParseError>& readError() const { return m_error; }

    // Moves a free point to figure coordinates and repaints; false for any other name.
    bool moveFreePoint(QStringView name, QPointF figurePosition);
    // What the key R does: runs the memorised position and repaints.
    void runMemorisedPosition();
    // The current figure coordinates of a point, if a point has that name.
    std::optional<QPointF> pointPosition(QStringView name) const;
    // How figure coordinates map onto the view at its present size.
    ViewMapping mapping() const;

    // The catch radius around a free point, in device-independent pixels: generous, for
    // fingers on an interactive whiteboard.
    double grabRadius() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Model;

    void updateCursor(QPointF position);
    void paintError(class QPainter& painter);

    FigureViewSettings m_settings;
    std::optional<ParseError> m_error;
    std::unique_ptr<Model> m_model;
};
