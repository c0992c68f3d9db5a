// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the bands take from Qt's raster engine holds with this Qt; where it does not, no thread
// is handed a paint and the figure is painted in one pass. And what a widget's painter tells of
// the backing store is what the bands read of it.

#include "render/qt/threads/BandPool.h"
#include "render/qt/threads/PaintBands.h"
#include "render/qt/threads/RasterInternals.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <chrono>

namespace
{

// A child widget paints into its window's image through Qt's system clip, the widget's own
// rectangle: what the bands read through paintedRect() is that rectangle, on that image.
class Probe final : public QWidget
{
public:
    using QWidget::QWidget;
    QRect allowed;
    bool read = false;
    bool inTheImage = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        read = rasterinternals::paintedRect(painter, allowed);
        inTheImage = rasterinternals::imageOf(painter) != nullptr;
    }
};

} // namespace

class TestRasterInternals : public QObject
{
    Q_OBJECT

private slots:
    void heldByThisQt()
    {
        const auto start = std::chrono::steady_clock::now();
        QVERIFY(rasterinternals::held());
        // Tried on the first paint of start-up: it must cost the pupil nothing to see.
        const auto took = std::chrono::steady_clock::now() - start;
        qInfo("tried in %.3f ms", std::chrono::duration<double, std::milli>(took).count());
        QImage image(8, 8, QImage::Format_RGB32);
        QPainter painter(&image);
        QCOMPARE(rasterinternals::imageOf(painter), &image);
    }

    // The system clip a widget paints under, as the engine tells it, is the one the bands keep
    // to; a widget rendered into an image of its own is painted there whole.
    void aWidgetsSystemClip()
    {
        QWidget window;
        window.resize(200, 150);
        auto* probe = new Probe(&window);
        probe->setGeometry(30, 40, 100, 60);
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        window.render(&image);
        QVERIFY(probe->read);
        QVERIFY(probe->inTheImage);
        QCOMPARE(probe->allowed, QRect(30, 40, 100, 60));
    }

    // Run last: the failure stays for the rest of the process.
    void aQtThatDoesNotPaintsInOnePass()
    {
        BandPool pool(4);
        PaintBands bands(pool);
        QImage image(64, 64, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            QVERIFY(bands.ready(painter, image.rect(), 2));
        }
        rasterinternals::failForTesting();
        QVERIFY(!rasterinternals::held());
        QPainter painter(&image);
        QVERIFY(!rasterinternals::imageOf(painter));
        QVERIFY(!bands.ready(painter, image.rect(), 2));
    }
};

QTEST_MAIN(TestRasterInternals)
#include "tst_raster_internals.moc"
