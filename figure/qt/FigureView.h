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

class BandPool;
class PaintBands;

// The interactive figure in the middle of the window. It reads its description once, at
// creation, draws at whatever size the window gives it and lets the pupil drag the free
// points with a mouse, a pen or fingers, several at once (FigureViewTouch.cpp), or move them
// from the keyboard (FigureViewKeyboard.cpp); its key (R, either case) puts them back.
// A description it cannot read leaves it showing why, in place of the figure.
class FigureView : public QWidget
{
    Q_OBJECT

public:
    explicit FigureView(const FigureViewSettings& settings, QWidget* parent = nullptr);
    ~FigureView() override;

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

    // The free point the keyboard works on (its letter selects it, Escape lets it go), by
    // name; empty when none is selected.
    QString selectedPoint() const;
    // What the figure shows, in words, with the point selected and where it is.
    QString description() const;
    // The point selected and where it is ("F : x = −5,42 ; y = 1,33"); empty when none is.
    QString selectionInWords() const;
    // How many times the figure has been computed, so that a test sees each pass.
    quint64 computations() const;

    // Paints in bands on the pool's threads from now on; none paints on this thread alone.
    // The pool must outlive the view, or be taken back first.
    void setBandPool(BandPool* pool);
    // How many bands the last frame was painted in (1: in one pass).
    int lastBands() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Model;

    void updateCursor(QPointF position);
    void paintError(class QPainter& painter);
    // Where a dragged point may go: the view less the thick mark all round, so that the whole
    // mark stays inside and the point can always be caught again.
    QRectF dragBounds() const;
    // The pointer's three steps, shared by the mouse and the pen.
    bool pointerPress(QPointF position);
    void pointerMove(QPointF position, bool buttonDown);
    void pointerRelease(QPointF position);
    bool handleKeyboardMove(const QKeyEvent& event);
    bool handleTouch(class QTouchEvent& event);
    void selectObject(int object);
    // Tells assistive technology that the description changed.
    void descriptionChanged();

    FigureViewSettings m_settings;
    std::optional<ParseError> m_error;
    std::unique_ptr<Model> m_model;
    std::unique_ptr<PaintBands> m_bands; // the fills in bands of rows, the lines over them
    int m_lastBands = 1;
    bool m_keyboardFocus = false; // the focus frame shows
};
