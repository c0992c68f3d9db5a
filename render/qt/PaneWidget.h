// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Control.h"
#include "render/PaneText.h"
#include "render/qt/PaneFlush.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class FaceLibrary;
class PaintBands;
class PictureBox;
class ThreadFaces;
struct DrawOp;

// Shows a picture box: its persistent image, drawn at the screen's own pixel density on every
// paint. A click is reported as clicked().
class PaneWidget final : public QWidget, private ControlObserver
{
    Q_OBJECT
public:
    // With threads, a large pane is painted in bands of rows on them, its text included.
    PaneWidget(PictureBox& pane, FaceLibrary& faces, QWidget* parent,
               ThreadFaces* threads = nullptr);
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
    // How many bands the last paint used (1 for one pass).
    int lastBands() const;
    // Painted in one run of the threads with another pane, by a repaint of the window.
    void setFlush(PaneFlush* flush);
    // How many panes the last run of the threads that painted this one painted (1 alone).
    int lastRunPanes() const { return m_lastRunPanes; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class PaneFlush;
    void geometryChanged() override;
    void appearanceChanged() override;
    void imageChanged() override;
    void focusRequested() override;
    bool clearsItself(qreal dpr) const;
    void drawList(QPainter& painter, std::size_t first);
    bool paintInBands(QPainter& painter, QPainter& inPlace, const DrawOp* clear);
    PaintBands* planBands(QPainter& painter, const DrawOp* clear);
    void paintBand(QPainter& bandPainter, int band, int thread);
    bool canBePaintedBeside(const PaneWidget& painting) const;
    const DrawOp* firstClear(qreal dpr) const;
    void fillBack(QPainter& painter, const DrawOp* clear);
    QPixmap drawPicture();
    // Gives assistive technology the text the image now holds.
    void describeImage();
    bool moveReadingPosition(const QKeyEvent& event);

    PictureBox& m_pane;
    FaceLibrary& m_faces;
    ThreadFaces* m_threads;
    // The threads' painters for each count of bands, made when first used.
    std::array<std::unique_ptr<PaintBands>, 9> m_splits;
    std::vector<float> m_cuts; // where the last paint cut the pane into bands, in twips
    std::vector<int> m_edges;  // each band's first device row, and the last one's end
    int m_lastBands = 1;
    int m_lastRunPanes = 1;
    const DrawOp* m_bandClear = nullptr; // the planned bands' clear of the whole pane, if any
    PaneFlush* m_flush = nullptr;
    // Its picture changed since it was last painted: a pane painted first paints this one too.
    bool m_waiting = true;
    // Where another pane painted this one's picture in this repaint of the window, if it did.
    const uchar* m_paintedAhead = nullptr;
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
