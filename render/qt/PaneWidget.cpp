// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/PaneWidget.h"

#include "render/PictureBox.h"
#include "render/Twips.h"
#include "render/qt/ControlGeometry.h"
#include "render/qt/FaceLibrary.h"
#include "render/qt/FocusMark.h"
#include "render/qt/PainterCanvas.h"
#include "render/qt/QtColour.h"
#include "render/qt/threads/PaintBands.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PaneWidget::PaneWidget(PictureBox& pane, FaceLibrary& faces, QWidget* parent)
    : QWidget(parent), m_pane(pane), m_faces(faces)
{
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
// pixels; elsewhere (a ratio of 1.25) into a pixmap, let go once shown: kept, the panes'
// pixmaps would hold as much memory as they have pixels (5 MB on a 4K screen), and every layout
// pass draws them again anyway. Both give the same pixels: the image drawn into in place is the
// pixmap's size, origin and format.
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

void PaneWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_pixmapFormat == QImage::Format_Invalid)
        m_pixmapFormat = QPixmap(1, 1).toImage().format();
    if (QImage* own = PaintBands::inPlace(painter, size(), m_pixmapFormat, m_inPlace)) {
        QPainter inPlace(own);
        // The first clear of the whole pane, or the back colour under a list that has none.
        const DrawOp* clear = firstClear(own->devicePixelRatio());
        fillBack(inPlace, clear);
        drawList(inPlace, clear ? 1 : 0);
    } else {
        painter.drawPixmap(0, 0, drawPicture());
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
