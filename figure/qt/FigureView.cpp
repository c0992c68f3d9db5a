// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/qt/FigureView.h"

#include "figure/FigureReader.h"
#include "figure/qt/FigureViewModel.h"
#include "figure/qt/KeyboardMarks.h"
#include "figure/qt/ShownPart.h"
#include "render/qt/FocusMark.h"
#include "render/qt/QtColour.h"
#include "render/qt/threads/PaintBands.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Reads the figure's description at construction and keeps either a model or the error that
// paintEvent shows in its place, so the methods test the model before using it. Painting prepares
// the frame, then lays fills, lines, names, the selection's halo and the focus frame over one
// another. A press may begin a drag, moves feed it and a release ends it; they change the geometry
// held in the model and request a repaint, and the next paintEvent draws from that geometry.
FigureView::FigureView(const FigureViewSettings& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings)
{
    ReadResult read = readFigure(m_settings.textedelafigure);
    if (auto* figure = std::get_if<Figure>(&read))
        m_model = std::make_unique<Model>(std::move(*figure));
    else
        m_error = std::get<ParseError>(read);

    // Qt no longer clears the background before a paint, so each path through paintEvent has to
    // cover rect() with the back colour first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // for the hand over a point that can be dragged
    setAttribute(Qt::WA_AcceptTouchEvents);
    if (m_model)
        m_model->fingers.reserve(10);
    //: What a screen reader calls the interactive figure.
    setAccessibleName(tr("Figure"));
    new ShownPartWatch(*this);
}

FigureView::~FigureView() = default;

ViewMapping FigureView::mapping() const
{
    if (!m_model)
        return {};
    // Fitted to what the window shows of the view, so that every point starts in reach.
    return ViewMapping(m_model->figure.frame, shownPart(*this));
}

// The floor of 24 holds until the thick mark's radius passes 8: a radius of 4 gives 20, raised to
// 24, while a radius of 10 gives 26.
double FigureView::grabRadius() const
{
    return std::max(24.0, FigurePainter::metricsFor(shownPart(*this).size()).thickMark + 16);
}

bool FigureView::moveFreePoint(QStringView name, QPointF figurePosition)
{
    if (!m_model)
        return false;
    // The index is passed on unchecked, even for an unknown name; the geometry's refusal is what
    // returns false here, before any repaint.
    if (!m_model->geometry.moveFreePoint(m_model->figure.indexOf(name), figurePosition))
        return false;
    update();
    return true;
}

void FigureView::runMemorisedPosition()
{
    if (!m_model || !m_model->figure.memorisedPosition)
        return;
    // Both kinds of drag end before the points go back, or the next move of a button still held
    // would carry a point off from its restored place.
    m_model->drag.end();
    m_model->touch.cancel();
    m_model->geometry.runMemorisedPosition(*m_model->figure.memorisedPosition);
    update();
    if (m_model->selected >= 0)
        descriptionChanged();
}

std::optional<QPointF> FigureView::pointPosition(QStringView name) const
{
    if (!m_model)
        return std::nullopt;
    const int index = m_model->figure.indexOf(name);
    if (index < 0 || !m_model->figure.objects[index].isPoint())
        return std::nullopt;
    return m_model->geometry.position(index);
}

void FigureView::setBandPool(BandPool* pool)
{
    m_bands = pool ? std::make_unique<PaintBands>(*pool) : nullptr;
    // Every band needs its own buffers in the painter, so their number is raised to the most this
    // pool can ask for before a frame uses them.
    if (m_model && pool)
        m_model->painter.setBands(PaintBands::mostBands(pool->threads()));
}

int FigureView::lastBands() const
{
    return m_lastBands;
}

void FigureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor back = toQColor(static_cast<Colour>(m_settings.backcolor));
    if (!m_model) {
        painter.fillRect(rect(), back);
        paintError(painter);
        return;
    }
    // The figure is drawn for the part of the view the window shows, as if it were the view;
    // the keyboard's marks with it.
    const QRectF shown = shownPart(*this);
    // Unlike mapping(), this map starts at the origin, because the painters are translated by the
    // shown part's corner. With that corner at (0, 40), what is drawn at (100, 60) lands at (100,
    // 100) in the view.
    const ViewMapping map(m_model->figure.frame, QRectF(QPointF(), shown.size()));
    FigurePainter& figure = m_model->painter;
    // Must come before the fills: the bands read what it computes, at the same time and without
    // locking.
    figure.prepare(shown.size(), m_model->geometry, map);
    // The back colour and the fills, most of a frame, in bands of rows at once; the lines, the
    // names and the keyboard's marks over them all, on this thread.
    m_lastBands = 1;
    if (m_bands && m_bands->ready(painter, rect())) {
        // Runs on several threads at once, so it may only read the view and the model; the index
        // picks the band's own buffers.
        auto fills = [&](QPainter& band, int index) {
            band.fillRect(rect(), back);
            band.translate(shown.topLeft());
            const QRect pixels = static_cast<const QImage*>(band.device())->rect();
            // Taken after the translation, so the band's pixels come back in the shown part's
            // coordinates. If a band's image starts at the view's row 200 and has 100 rows, at
            // scale 1 with the shown part starting at row 40, the result spans rows 160 to 260.
            figure.paintFills(band, index,
                              band.deviceTransform().inverted().mapRect(QRectF(pixels)));
        };
        m_bands->run(fills);
        m_lastBands = m_bands->count();
        painter.translate(shown.topLeft());
    } else {
        painter.fillRect(rect(), back);
        painter.translate(shown.topLeft());
        figure.paintFills(painter, 0);
    }
    figure.paintLines(painter);
    figure.paintNames(painter);
    if (m_model->selected >= 0) {
        const QPointF at = map.toView(m_model->geometry.position(m_model->selected));
        // A position that is not finite has no place in the view, so its halo is left out.
        if (std::isfinite(at.x()) && std::isfinite(at.y()))
            paintSelectionHalo(painter, at, FigurePainter::metricsFor(shown.size()));
    }
    if (hasFocus() && m_keyboardFocus)
        paintFocusMark(painter, shown.size(), QColor(60, 60, 60));
}

void FigureView::paintError(QPainter& painter)
{
    painter.setPen(FigurePainter::defaultInk());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A sixteenth of the height, in whole pixels: 320 gives 20, while 100 gives 6, raised to 10.
    font.setPixelSize(std::clamp(height() / 16, 10, 28));
    painter.setFont(font);
    //: Shown in place of the figure when its description cannot be read; the reason follows
    //: on the next line.
    const QString text =
        tr("La figure ne peut pas être affichée.\n") + (m_error ? m_error->toString() : QString());
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, text);
}

QRectF FigureView::dragBounds() const
{
    const QRectF shown = shownPart(*this);
    const double margin = FigurePainter::metricsFor(shown.size()).thickMark;
    return shown.adjusted(margin, margin, -margin, -margin);
}

// Returns true even when no point is caught; false, without a model, lets the caller hand the
// event to QWidget.
bool FigureView::pointerPress(QPointF position)
{
    // The click that activates the view may already catch a point: pupils press and drag at once.
    setFocus(Qt::MouseFocusReason);
    if (!m_model)
        return false;
    const ViewMapping map = mapping();
    const int caught =
        FreePointDrag::pointAt(m_model->figure, m_model->geometry, map, position, grabRadius());
    // A point already held by a finger is left to it, so that two drags never move the same point.
    if (caught >= 0 && !m_model->touch.holds(caught)) {
        m_model->drag.begin(caught, position, m_model->geometry, map);
        setCursor(Qt::ClosedHandCursor);
    }
    return true;
}

void FigureView::pointerMove(QPointF position, bool buttonDown)
{
    if (!m_model)
        return;
    if (m_model->drag.isActive() && buttonDown) {
        m_model->drag.moveTo(position, dragBounds(), mapping(), m_model->geometry);
        update();
    } else {
        // Reached with a drag still active when the button is up but no release was seen; ending
        // it keeps the point from following a bare pointer.
        m_model->drag.end();
        updateCursor(position);
    }
}

void FigureView::pointerRelease(QPointF position)
{
    if (!m_model)
        return;
    // Read before end(), while the drag still knows its point. Moves announce nothing, so
    // assistive technology hears of the selected point once, at the release.
    const bool moved = m_model->drag.isActive() && m_model->drag.object() == m_model->selected;
    m_model->drag.end();
    updateCursor(position);
    if (moved)
        descriptionChanged();
}

void FigureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        QWidget::mousePressEvent(event);
        return;
    }
    if (!pointerPress(event->position())) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
}

void FigureView::mouseMoveEvent(QMouseEvent* event)
{
    // A move event carries no button of its own, so the held buttons are tested instead.
    pointerMove(event->position(), event->buttons() & Qt::LeftButton);
    event->accept();
}

void FigureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pointerRelease(event->position());
    event->accept();
}

// Uses the model untested: callers must have checked that there is one.
void FigureView::updateCursor(QPointF position)
{
    const bool overPoint = FreePointDrag::pointAt(m_model->figure, m_model->geometry, mapping(),
                                                  position, grabRadius()) >= 0;
    if (overPoint)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}
