// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the bands take from Qt's raster engine holds with this Qt; where it does not, a pane is
// painted in one pass through the widget's own painter, to the same pixels, and no thread is
// handed a paint.

#include "render/PictureBox.h"
#include "render/qt/BandPool.h"
#include "render/qt/FaceLibrary.h"
#include "render/qt/PaintBands.h"
#include "render/qt/PaneWidget.h"
#include "render/qt/RasterInternals.h"
#include "render/qt/ThreadFaces.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace
{

QImage drawn(PaneWidget& widget)
{
    QImage image(widget.size(), QPixmap(1, 1).toImage().format());
    image.fill(Qt::darkCyan);
    widget.render(&image);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestRasterInternals : public QObject
{
    Q_OBJECT

private slots:
    void heldByThisQt()
    {
        QVERIFY(rasterinternals::held());
        QImage image(8, 8, QImage::Format_RGB32);
        QPainter painter(&image);
        QCOMPARE(rasterinternals::imageOf(painter), &image);
    }

    // Run last: the failure stays for the rest of the process.
    void aQtThatDoesNotTakesThePlainPath()
    {
        FaceLibrary faces;
        PictureBox pane(QStringLiteral("PictHypo"), 0, 0, 45000, 10500, 1, faces);
        pane.setBackColor(RGB(255, 251, 240));
        pane.setAutoRedraw(true);
        pane.Cls();
        pane.setFontName(QStringLiteral("Comic Sans MS"));
        pane.setFontSize(30.5f);
        for (int line = 0; line < 9; ++line)
            pane.Print(
                QStringLiteral("Écrit À construire : les images de ABCD, ligne %1").arg(line));
        pane.setAutoRedraw(false);
        BandPool pool(4);
        ThreadFaces threads(pool, faces);
        PaneWidget banded(pane, faces, nullptr, &threads);
        const QImage inBands = drawn(banded);
        QVERIFY(banded.lastBands() > 1);

        rasterinternals::failForTesting();
        QVERIFY(!rasterinternals::held());
        QImage image(8, 8, QImage::Format_RGB32);
        QPainter painter(&image);
        QVERIFY(!rasterinternals::imageOf(painter));
        PaintBands bands(pool);
        QVERIFY(!bands.ready(painter, image.rect(), PaintBands::Split::Rows, 2));
        painter.end();
        const QImage plain = drawn(banded);
        QCOMPARE(banded.lastBands(), 1);
        QVERIFY(plain == inBands);
    }
};

QTEST_MAIN(TestRasterInternals)
#include "tst_raster_internals.moc"
