// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each band of a paint is painted once per run, and a run returns only once every band's
// painter has ended: the widget's painter goes on over their pixels then.

#include "render/qt/threads/BandPool.h"
#include "render/qt/threads/PaintBands.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <array>
#include <atomic>

class TestPaintBands : public QObject
{
    Q_OBJECT

private slots:
    void eachBandOnce_data()
    {
        QTest::addColumn<int>("bands");
        QTest::newRow("more bands than threads") << 6;
        QTest::newRow("fewer bands than threads") << 3;
    }

    void eachBandOnce()
    {
        QFETCH(int, bands);
        BandPool pool(4);
        PaintBands paint(pool);
        QImage image(64, 600, QImage::Format_RGB32);
        QPainter painter(&image);
        QVERIFY(paint.ready(painter, image.rect(), bands));
        QCOMPARE(paint.count(), bands);
        // Enough runs for the threads to wake in many orders on a loaded machine.
        for (int run = 0; run < 200; ++run) {
            std::array<std::atomic<int>, 8> times{};
            auto band = [&](QPainter&, int index) {
                times[size_t(index)].fetch_add(1, std::memory_order_relaxed);
            };
            paint.run(band);
            for (int i = 0; i < bands; ++i)
                QCOMPARE(times[size_t(i)].load(), 1);
        }
    }

    void returnsOnceEveryPainterHasEnded()
    {
        BandPool pool(4);
        PaintBands paint(pool);
        QImage image(64, 600, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QVERIFY(paint.ready(painter, image.rect(), 8));
        for (int run = 0; run < 50; ++run) {
            std::array<QPainter*, 8> painters{};
            auto band = [&](QPainter& bandPainter, int index) {
                painters[size_t(index)] = &bandPainter;
            };
            paint.run(band);
            for (int i = 0; i < paint.count(); ++i)
                QVERIFY(!painters[size_t(i)]->isActive());
        }
    }

    void refusesFormatsNotTried_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<bool>("banded");
        QTest::newRow("RGB32") << QImage::Format_RGB32 << true;
        QTest::newRow("premultiplied ARGB32") << QImage::Format_ARGB32_Premultiplied << true;
        QTest::newRow("ARGB32, not premultiplied") << QImage::Format_ARGB32 << false;
        QTest::newRow("RGBX8888") << QImage::Format_RGBX8888 << false;
        QTest::newRow("RGB16") << QImage::Format_RGB16 << false;
    }

    // The raster engine's checks were tried in two formats only; any other is one pass.
    void refusesFormatsNotTried()
    {
        QFETCH(QImage::Format, format);
        QFETCH(bool, banded);
        BandPool pool(4);
        PaintBands paint(pool);
        QImage image(64, 600, format);
        QPainter painter(&image);
        QCOMPARE(paint.ready(painter, image.rect(), 4), banded);
    }
};

QTEST_MAIN(TestPaintBands)
#include "tst_paint_bands.moc"
