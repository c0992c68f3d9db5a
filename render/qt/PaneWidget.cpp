// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/PaneWidget.h"

#include "render/BandCuts.h"
#include "render/PictureBox.h"
#include "render/Twips.h"
#include "render/qt/ControlGeometry.h"
#include "render/qt/FaceLibrary.h"
#include "render/qt/FocusMark.h"
#include "render/qt/PaintBands.h"
#include "render/qt/PainterCanvas.h"
#include "render/qt/QtColour.h"
#include "render/qt/ThreadFaces.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>

namespace
{

// A pane's time is its text, glyph by glyph: a band pays for waking a thread from this many
// device pixels (a quarter of a 4K screen's construction pane) on, and is a line high at least.
constexpr qsizetype kPixelsPerBand = 1 << 16;
constexpr double kLeastBandPixels = 24;
// Each thread that draws text keeps faces and images of glyphs of its own: a few are enough.
constexpr int kMostTextThreads = 8;

} // namespace

PaneWidget::PaneWidget(PictureBox& pane, FaceLibrary& faces, QWidget* parent, ThreadFaces* threads)
    : QWidget(parent), m_pane(pane), m_faces(faces), m_threads(threads)
{
    m_cuts.reserve(kMostTextThreads);
    m_cutRows.reserve(kMostTextThreads);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(pane.name());
    m_pane.setObserver(this);
    geometryChanged();
    appearanceChanged();
    describeImage();
}

PaneWidget::~PaneWidget()
{
    m_pane.setObserver(nullptr);
}

void PaneWidget::geometryChanged()
{
    followGeometry(*this, m_pane);
}

void PaneWidget::appearanceChanged()
{
    followAppearance(*this, m_pane);
    update();
}

void PaneWidget::imageChanged()
{
    update();
    // A pass draws a pane one operation at a time: describe it once the pass is over, not
    // after every word.
    if (m_describePending)
        return;
    m_describePending = true;
    QMetaObject::invokeMethod(this, &PaneWidget::describeImage, Qt::QueuedConnection);
}

void PaneWidget::describeImage()
{
    m_describePending = false;
    const QString text = plainText();
    if (text != m_accessibleText) {
        m_accessibleText = text;
        setAccessibleDescription(text.isEmpty() ? m_pane.ToolTipText() : text);
    }
}

void PaneWidget::focusRequested()
{
    setFocus(Qt::OtherFocusReason);
}

QString PaneWidget::plainText() const
{
    QString text = paneText().text();
    text.replace(u'\n', u' ');
    return text.trimmed();
}

const PaneText& PaneWidget::paneText() const
{
    if (m_textRevision != m_pane.image().revision()) {
        m_text = PaneText(m_pane.image(), m_faces);
        m_textRevision = m_pane.image().revision();
    }
    return m_text;
}

// The pane is drawn from its list at the screen's own density, as if the pane were a window of
// its own: straight into what the window shows where the pane lies whole on whole device
// pixels, its back colour, most of its pixels, in bands at once; elsewhere (a ratio of 1.25)
// into a pixmap, let go once shown: kept, the panes' pixmaps would hold as much memory as they
// have pixels (5 MB on a 4K screen), and every layout pass draws them again anyway. Both give
// the same pixels: the image drawn into in place is the pixmap's size, origin and format.
bool PaneWidget::clearsItself(qreal dpr) const
{
    // A list that starts by clearing the whole pane paints every pixel itself.
    const std::vector<DrawOp>& ops = m_pane.image().ops();
    return m_pane.BorderStyle() == 0 && !ops.empty() && ops.front().kind == DrawOp::Kind::Clear &&
           twipsToPixels(ops.front().x2) * dpr >= qRound(width() * dpr) &&
           twipsToPixels(ops.front().y2) * dpr >= qRound(height() * dpr);
}

void PaneWidget::drawList(QPainter& painter, std::size_t first)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (m_pane.BorderStyle() != 0) {
        painter.setPen(QColor(Qt::black));
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
        painter.translate(1, 1);
    }
    PainterCanvas canvas(painter, m_faces);
    m_pane.image().replay(canvas, first);
}

QPixmap PaneWidget::drawPicture()
{
    const qreal dpr = devicePixelRatioF();
    QPixmap picture(size() * dpr);
    picture.setDevicePixelRatio(dpr);
    if (!clearsItself(dpr))
        picture.fill(toQColor(m_pane.BackColor()));
    QPainter painter(&picture);
    drawList(painter, 0);
    return picture;
}

int PaneWidget::lastBands() const
{
    return m_lastBands;
}

void PaneWidget::fillBack(QPainter& painter, const DrawOp* clear)
{
    if (!clear) {
        painter.fillRect(rect(), toQColor(m_pane.BackColor()));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, twipsToPixels(clear->x2), twipsToPixels(clear->y2)),
                     toQColor(clear->colour));
}

const DrawOp* PaneWidget::firstClear(qreal dpr) const
{
    return clearsItself(dpr) ? &m_pane.image().ops().front() : nullptr;
}

// A large pane in bands of rows, each band's back colour and text on a thread of its own, cut
// where no stroke passes (render/BandCuts). Each thread paints the whole pane's image, clipped
// to its band's rows, so that every glyph lies where one pass puts it: a band of its own
// image would place a glyph whose line starts above the band at a position below zero, which
// Qt rounds to another pixel now and then. False where the pane is painted in one pass.
bool PaneWidget::paintInBands(QPainter& inPlace, const DrawOp* clear)
{
    m_lastBands = 1;
    if (!m_threads || m_pane.BorderStyle() != 0)
        return false;
    const int threads = m_threads->pool().threads();
    const qsizetype pixels = qsizetype(inPlace.device()->width()) * inPlace.device()->height();
    const int bands =
        int(std::min({qsizetype(kMostTextThreads), qsizetype(threads), pixels / kPixelsPerBand}));
    if (bands < 2)
        return false;
    bandcuts::cut(m_pane.image().ops(), pixelsToTwips(width()), pixelsToTwips(height()), bands,
                  pixelsToTwips(kLeastBandPixels), m_cuts);
    if (m_cuts.empty()) // its strokes leave no row to cut at
        return false;
    m_cutRows.clear();
    for (float cut : m_cuts)
        m_cutRows.push_back(twipsToPixels(cut));
    if (!m_bands)
        m_bands = std::make_unique<PaintBands>(m_threads->pool());
    if (!m_bands->ready(inPlace, rect(), PaintBands::Split::Clipped, bands, m_cutRows))
        return false;
    auto band = [&](QPainter& bandPainter, int index, int thread) {
        paintBand(bandPainter, clear, index, thread);
    };
    // Each band's text on the same thread, with the same faces, in every frame.
    m_bands->run(inPlace, band, PaintBands::Taking::ByThread);
    m_lastBands = m_bands->count();
    return true;
}

// On `thread` of the pool, through the painter clipped to `band`'s rows.
void PaneWidget::paintBand(QPainter& bandPainter, const DrawOp* clear, int band, int thread)
{
    fillBack(bandPainter, clear);
    bandPainter.setRenderHint(QPainter::Antialiasing);
    bandPainter.setRenderHint(QPainter::TextAntialiasing);
    // The band's own rows, a pixel wider, in the pane's twips: what it must draw.
    const std::span<const int> edges = m_bands->bandEdges();
    const QRectF own(0, edges[size_t(band)], bandPainter.device()->width(),
                     edges[size_t(band) + 1] - edges[size_t(band)]);
    const QRectF rows = bandPainter.deviceTransform().inverted().mapRect(own);
    PainterCanvas canvas(bandPainter, m_threads->forPart(thread));
    bandcuts::replayRows(m_pane.image().ops(), clear ? 1 : 0, pixelsToTwips(rows.top() - 1),
                         pixelsToTwips(rows.bottom() + 1), canvas);
}

void PaneWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_pixmapFormat == QImage::Format_Invalid)
        m_pixmapFormat = QPixmap(1, 1).toImage().format();
    QImage* own = PaintBands::inPlace(painter, size(), m_pixmapFormat, m_inPlace);
    if (!own) {
        m_lastBands = 1;
        painter.drawPixmap(0, 0, drawPicture());
    } else {
        QPainter inPlace(own);
        // The first clear of the whole pane, or the back colour under a list that has none.
        const DrawOp* clear = firstClear(own->devicePixelRatio());
        if (!paintInBands(inPlace, clear)) {
            fillBack(inPlace, clear);
            drawList(inPlace, clear ? 1 : 0);
        }
    }
    if (m_keyboardFocus && hasFocus())
        paintFocusMark(painter, size(), toQColor(m_pane.ForeColor()));
}

void PaneWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_keyboardFocus = focusCameByKeyboard(*event);
    update();
}

void PaneWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_keyboardFocus = false;
    update();
}

void PaneWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_keyboardFocus) {
        m_keyboardFocus = true;
        update();
    }
    if (!m_clickable && moveReadingPosition(*event)) {
        event->accept();
        return;
    }
    if (m_clickable && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                        event->key() == Qt::Key_Enter)) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PaneWidget::click()
{
    if (m_clickable)
        emit clicked();
}

void PaneWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_clickable && event->button() == Qt::LeftButton) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::mousePressEvent(event);
}
