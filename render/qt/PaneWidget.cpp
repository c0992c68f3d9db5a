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
#include "support/PartsLeftOut.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

// A pane's time is its text, glyph by glyph: a band pays for waking a thread from this many
// device pixels (a quarter of a 4K screen's construction pane) on, and is a line high at least.
constexpr qsizetype kPixelsPerBand = 1 << 16;
constexpr double kLeastBandPixels = 24;
// Each thread that draws text keeps faces and images of glyphs of its own: a few are enough.
constexpr int kMostTextThreads = 8;
static_assert(kMostTextThreads < 9, "PaneWidget::m_splits holds one for each count of bands");

} // namespace

PaneWidget::PaneWidget(PictureBox& pane, FaceLibrary& faces, QWidget* parent, ThreadFaces* threads)
    : QWidget(parent), m_pane(pane), m_faces(faces), m_threads(threads)
{
    m_cuts.reserve(kMostTextThreads);
    m_edges.reserve(kMostTextThreads + 1);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(pane.name());
    m_pane.setObserver(this);
    geometryChanged();
    appearanceChanged();
    describeImage();
}

PaneWidget::~PaneWidget()
{
    setFlush(nullptr);
    m_pane.setObserver(nullptr);
}

void PaneWidget::setFlush(PaneFlush* flush)
{
    if (m_flush)
        m_flush->remove(this);
    m_flush = flush;
    if (m_flush)
        m_flush->add(this);
}

void PaneWidget::geometryChanged()
{
    m_waiting = true;
    m_paintedAhead = nullptr;
    followGeometry(*this, m_pane);
}

void PaneWidget::appearanceChanged()
{
    m_waiting = true;
    m_paintedAhead = nullptr;
    followAppearance(*this, m_pane);
    update();
}

void PaneWidget::imageChanged()
{
    m_waiting = true;
    m_paintedAhead = nullptr;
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
// Qt rounds to another pixel now and then. Null where the pane is painted in one pass.
PaintBands* PaneWidget::planBands(QPainter& painter, const DrawOp* clear)
{
    if (leftOut("panebands") || !m_threads || m_pane.BorderStyle() != 0 ||
        m_threads->pool().threads() < 2)
        return nullptr;
    const qreal dpr = painter.device()->devicePixelRatioF();
    const int rows = painter.device()->height();
    const qsizetype pixels = qsizetype(painter.device()->width()) * rows;
    const int most = std::min(kMostTextThreads, m_threads->pool().threads());
    const int bands = int(std::min(qsizetype(most), pixels / kPixelsPerBand));
    if (bands < 2)
        return nullptr;
    const std::vector<DrawOp>& ops = m_pane.image().ops();
    bandcuts::cut(ops, pixelsToTwips(width()), pixelsToTwips(height()), bands,
                  pixelsToTwips(kLeastBandPixels), m_cuts);
    // Each band's first device row, and the last band's end.
    m_edges.assign(1, 0);
    for (float cut : m_cuts) {
        const int row = int(std::floor(twipsToPixels(cut) * dpr));
        if (row > m_edges.back() && row < rows)
            m_edges.push_back(row);
    }
    m_edges.push_back(rows);
    const int count = int(m_edges.size()) - 1;
    if (count < 2)
        return nullptr;
    std::unique_ptr<PaintBands>& split = m_splits[size_t(count)];
    if (!split)
        split = std::make_unique<PaintBands>(m_threads->pool(), PaintBands::Split::Whole, 1, count);
    if (split->mostBands() != count || !split->ready(painter, rect()))
        return nullptr;
    m_bandClear = clear;
    return split.get();
}

// On `thread` of the pool, through the painter planBands() readied for `band`.
void PaneWidget::paintBand(QPainter& bandPainter, int band, int thread)
{
    const int width = bandPainter.device()->width();
    const QRect own(0, m_edges[size_t(band)], width,
                    m_edges[size_t(band) + 1] - m_edges[size_t(band)]);
    // The clip in device pixels, under the painter's own transform.
    const QTransform transform = bandPainter.transform();
    bandPainter.resetTransform();
    bandPainter.setClipRect(own);
    bandPainter.setTransform(transform);
    fillBack(bandPainter, m_bandClear);
    bandPainter.setRenderHint(QPainter::Antialiasing);
    bandPainter.setRenderHint(QPainter::TextAntialiasing);
    // The band's own rows, a pixel wider, in the pane's twips: what it must draw.
    const QRectF rows = bandPainter.deviceTransform().inverted().mapRect(QRectF(own));
    PainterCanvas canvas(bandPainter, m_threads->forPart(thread));
    bandcuts::replayRows(m_pane.image().ops(), m_bandClear ? 1 : 0, pixelsToTwips(rows.top() - 1),
                         pixelsToTwips(rows.bottom() + 1), canvas);
}

// Whether the pane being painted may paint this one's picture too, into the same backing
// store, ahead of its own paint: it waits for one, and nothing else paints where it lies.
bool PaneWidget::canBePaintedBeside(const PaneWidget& painting) const
{
    if (this == &painting || !m_waiting || !m_threads || !painting.m_threads ||
        &m_threads->pool() != &painting.m_threads->pool() || m_pane.BorderStyle() != 0 ||
        !isVisible() || parentWidget() != painting.parentWidget() ||
        testAttribute(Qt::WA_NativeWindow) || (m_keyboardFocus && hasFocus()))
        return false;
    const QWidget* parent = parentWidget();
    if (!parent || !parent->rect().contains(geometry()))
        return false;
    for (const QObject* child : parent->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget != this && !widget->isWindow() && widget->isVisible() &&
            widget->geometry().intersects(geometry()))
            return false;
    }
    return true;
}

// This pane's bands, and those of the others that wait for a paint in this repaint of the
// window, in one run of the threads: thread t paints bands t, t + threads, and so on.
bool PaneWidget::paintInBands(QPainter& painter, QPainter& inPlace, const DrawOp* clear)
{
    m_lastBands = 1;
    m_lastRunPanes = 1;
    PaintBands* mine = planBands(inPlace, clear);
    if (!mine)
        return false;
    constexpr int kMost = PaneFlush::kMostPanes;
    std::array<PaneWidget*, kMost> panes{this};
    std::array<PaintBands*, kMost> splits{mine};
    std::array<QPainter::RenderHints, kMost> hints{inPlace.renderHints()};
    int count = 1;
    if (m_flush && m_flush->active()) {
        for (PaneWidget* other : m_flush->m_panes) {
            if (count == kMost)
                break;
            if (!other->canBePaintedBeside(*this))
                continue;
            QImage* image = PaintBands::inPlaceAt(painter, other->pos() - pos(), other->size(),
                                                  m_pixmapFormat, other->m_inPlace);
            if (!image)
                continue;
            QPainter& otherPainter = m_flush->m_painters[size_t(count - 1)];
            otherPainter.begin(image);
            PaintBands* split =
                other->planBands(otherPainter, other->firstClear(image->devicePixelRatio()));
            if (!split) {
                otherPainter.end();
                continue;
            }
            panes[size_t(count)] = other;
            splits[size_t(count)] = split;
            hints[size_t(count)] = otherPainter.renderHints();
            ++count;
        }
    }
    std::array<int, kMost + 1> firsts{};
    for (int i = 0; i < count; ++i)
        firsts[size_t(i) + 1] = firsts[size_t(i)] + splits[size_t(i)]->lastCount();
    const int bands = firsts[size_t(count)];
    const int threads = std::min(bands, m_threads->pool().threads());
    auto job = [&](int thread) {
        for (int b = thread, i = 0; b < bands; b += threads) {
            while (b >= firsts[size_t(i) + 1])
                ++i;
            const int band = b - firsts[size_t(i)];
            QPainter& bandPainter = splits[size_t(i)]->beginBand(band, hints[size_t(i)]);
            panes[size_t(i)]->paintBand(bandPainter, band, thread);
            bandPainter.end();
        }
    };
    m_threads->pool().run(threads, job);
    for (int i = 0; i < count; ++i) {
        PaneWidget& pane = *panes[size_t(i)];
        pane.m_lastBands = splits[size_t(i)]->lastCount();
        pane.m_lastRunPanes = count;
        if (i > 0) {
            m_flush->m_painters[size_t(i - 1)].end();
            pane.m_waiting = false;
            pane.m_paintedAhead = pane.m_inPlace.constBits();
        }
    }
    return true;
}

void PaneWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_pixmapFormat == QImage::Format_Invalid)
        m_pixmapFormat = QPixmap(1, 1).toImage().format();
    QImage* own = PaintBands::inPlace(painter, size(), m_pixmapFormat, m_inPlace);
    if (!own) {
        m_lastBands = 1;
        m_lastRunPanes = 1;
        painter.drawPixmap(0, 0, drawPicture());
    } else if (m_paintedAhead == own->constBits()) {
        // Another pane painted this one's picture in this repaint of the window.
        m_paintedAhead = nullptr;
    } else {
        QPainter inPlace(own);
        // The first clear of the whole pane, or the back colour under a list that has none.
        const DrawOp* clear = firstClear(own->devicePixelRatio());
        if (!paintInBands(painter, inPlace, clear)) {
            fillBack(inPlace, clear);
            drawList(inPlace, clear ? 1 : 0);
        }
    }
    m_waiting = false;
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

void PaneWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_clickable && event->button() == Qt::LeftButton) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::mousePressEvent(event);
}
