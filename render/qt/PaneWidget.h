// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Control.h"
#include "render/PaneText.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

class FaceLibrary;
class PictureBox;
struct DrawOp;

// Shows a picture box: its persistent image, drawn at the screen's own pixel density on every
// paint. A click is reported as clicked().
class PaneWidget final : public QWidget, private ControlObserver
{
    Q_OBJECT
public:
    PaneWidget(PictureBox& pane, FaceLibrary& faces, QWidget* parent);
    ~PaneWidget() override;

    const PictureBox& pane() const { return m_pane; }
    // The text the pane shows, in reading order, for assistive technology.
    QString plainText() const;
    // The same with each character's box and the lines, read again only when the image changed.
    const PaneText& paneText() const;
    // Where assistive technology reads in the pane; the arrow keys move it while the pane has
    // the focus, line by line or character by character.
    int readingPosition() const;
    void setReadingPosition(int offset);
    // A pane that acts as a button: it takes Space and Enter as a click.
    void setClickable(bool on) { m_clickable = on; }
    bool isClickable() const { return m_clickable; }
    // A click from elsewhere than the mouse or the keys (a finger lifted on the button's
    // target): clicked(), where the pane is clickable.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void geometryChanged() override;
    void appearanceChanged() override;
    void imageChanged() override;
    void focusRequested() override;
    bool clearsItself(qreal dpr) const;
    void drawList(QPainter& painter, std::size_t first);
    const DrawOp* firstClear(qreal dpr) const;
    void fillBack(QPainter& painter, const DrawOp* clear);
    QPixmap drawPicture();
    // Gives assistive technology the text the image now holds.
    void describeImage();
    bool moveReadingPosition(const QKeyEvent& event);

    PictureBox& m_pane;
    FaceLibrary& m_faces;
    QImage m_inPlace; // over the window's backing store, where the pane is drawn
    QImage::Format m_pixmapFormat = QImage::Format_Invalid;
    bool m_describePending = false;
    QString m_accessibleText;
    bool m_clickable = false;
    mutable PaneText m_text;
    mutable quint64 m_textRevision = ~quint64(0);
    int m_readingPosition = 0;
    bool m_keyboardFocus = false; // the focus mark shows
};
