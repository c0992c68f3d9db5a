// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pane drawn straight into the window's image, its back colour in bands on several threads,
// holds the pixels it held when it was drawn into a pixmap of its own and copied there.

#include "render/PictureBox.h"
#include "render/qt/BandPool.h"
#include "render/qt/FaceLibrary.h"
#include "render/qt/PaneWidget.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace
{

// A pane of a whiteboard's size with what the texts put in one: words in two faces and
// sizes, a sign in strokes, an arc.
void write(PictureBox& pane)
{
    pane.setAutoRedraw(true);
    pane.Cls();
    pane.setFontName(QStringLiteral("Comic Sans MS"));
    for (int line = 0; line < 9; ++line) {
        pane.setFontSize(line % 2 ? 24.0f : 30.5f);
        pane.Print(
            QStringLiteral("On construit les images de ce quadrilatère, ligne %1 ;").arg(line));
        pane.Print();
    }
    pane.setFontName(QStringLiteral("Arial"));
    pane.Print(QStringLiteral("AB = CD"));
    pane.setDrawWidth(3);
    pane.Line(1500, 300, 9000, 4100);
    pane.Circle(20000, 5000, 1800, RGB(255, 0, 0), 0.5235f, 2.618f);
    pane.setAutoRedraw(false);
}

QImage drawn(PaneWidget& widget, QSize size, QImage::Format format, QPoint at)
{
    QImage image(size + QSize(at.x() + 3, at.y() + 2), format);
    image.fill(Qt::darkCyan);
    widget.render(&image, at);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPaneBands : public QObject
{
    Q_OBJECT

private slots:
    void sameAsItsOwnPixmap_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("at the image's corner") << QPoint(0, 0);
        QTest::newRow("at an odd place") << QPoint(17, 5);
    }

    void sameAsItsOwnPixmap()
    {
        QFETCH(QPoint, at);
        FaceLibrary faces;
        // 3000 x 700 pixels, about the construction pane of a 4K window.
        PictureBox pane(QStringLiteral("PictHypo"), 0, 0, 45000, 10500, 1, faces);
        pane.setBackColor(RGB(255, 251, 240));
        write(pane);
        BandPool pool(4);
        PaneWidget banded(pane, faces, nullptr, &pool);
        const QSize size = banded.size();
        QVERIFY(size.height() >= 4 * 64);
        const QImage::Format screen = QPixmap(1, 1).toImage().format();
        const QImage inBands = drawn(banded, size, screen, at);
        // An image of another format than the pixmap's takes the pixmap's path.
        const QImage::Format other = screen == QImage::Format_RGB32
                                         ? QImage::Format_ARGB32_Premultiplied
                                         : QImage::Format_RGB32;
        const QImage throughAPixmap = drawn(banded, size, other, at);
        PaneWidget alone(pane, faces, nullptr);
        const QImage inOnePass = drawn(alone, size, screen, at);
        QVERIFY(inBands == throughAPixmap);
        QVERIFY(inOnePass == throughAPixmap);
    }
};

QTEST_MAIN(TestPaneBands)
#include "tst_pane_bands.moc"
