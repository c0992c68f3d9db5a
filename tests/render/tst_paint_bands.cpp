// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each band of a paint is painted once per run, and where the caller asks for it, always by the
// same thread: a pane's text depends on what that thread's faces drew before. A band is told
// painted only once its painter has ended: what is drawn over it reads its pixels then.

#include "render/qt/BandPool.h"
#include "render/qt/PaintBands.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <array>
#include <atomic>

Q_DECLARE_METATYPE(PaintBands::Taking)

class TestPaintBands : public QObject
{
    Q_OBJECT

private slots:
    void eachBandOnceAndOnItsThread_data()
    {
        QTest::addColumn<PaintBands::Taking>("taking");
        QTest::addColumn<int>("bands");
        QTest::newRow("next free, more bands than threads") << PaintBands::Taking::NextFree << 6;
        QTest::newRow("by thread, more bands than threads") << PaintBands::Taking::ByThread << 6;
        QTest::newRow("by thread, fewer bands than threads") << PaintBands::Taking::ByThread << 3;
    }

    void eachBandOnceAndOnItsThread()
    {
        QFETCH(PaintBands::Taking, taking);
        QFETCH(int, bands);
        constexpr int kThreads = 4;
        BandPool pool(kThreads);
        PaintBands paint(pool);
        QImage image(64, 600, QImage::Format_RGB32);
        QPainter painter(&image);
        QVERIFY(paint.ready(painter, image.rect(), PaintBands::Split::Rows, bands));
        QCOMPARE(paint.count(), bands);
        // Enough runs for the threads to wake in many orders on a loaded machine.
        for (int run = 0; run < 200; ++run) {
            std::array<std::atomic<int>, 8> times{};
            std::array<std::atomic<int>, 8> by{};
            auto band = [&](QPainter&, int index, int thread) {
                times[size_t(index)].fetch_add(1, std::memory_order_relaxed);
                by[size_t(index)].store(thread, std::memory_order_relaxed);
            };
            paint.run(painter, band, taking);
            for (int i = 0; i < bands; ++i) {
                QCOMPARE(times[size_t(i)].load(), 1);
                if (taking == PaintBands::Taking::ByThread)
                    QCOMPARE(by[size_t(i)].load(), i % kThreads);
            }
        }
    }

    void toldPaintedOnceItsPainterHasEnded()
    {
        BandPool pool(4);
        PaintBands paint(pool);
        QImage image(64, 600, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QVERIFY(paint.ready(painter, image.rect(), PaintBands::Split::Rows, 8));
        for (int run = 0; run < 50; ++run) {
            std::array<QPainter*, 8> painters{};
            std::array<std::atomic<int>, 8> toldWhileActive{};
            std::array<std::atomic<int>, 8> told{};
            auto band = [&](QPainter& bandPainter, int index, int) {
                painters[size_t(index)] = &bandPainter;
            };
            auto painted = [&](int index) {
                told[size_t(index)].fetch_add(1, std::memory_order_relaxed);
                if (painters[size_t(index)]->isActive())
                    toldWhileActive[size_t(index)].fetch_add(1, std::memory_order_relaxed);
            };
            auto nothing = [](QPainter&, int) {};
            paint.run(painter, band, painted, 0, nothing);
            for (int i = 0; i < paint.count(); ++i) {
                QCOMPARE(told[size_t(i)].load(), 1);
                QCOMPARE(toldWhileActive[size_t(i)].load(), 0);
            }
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
        QCOMPARE(paint.ready(painter, image.rect(), PaintBands::Split::Rows, 4), banded);
    }
};

QTEST_MAIN(TestPaintBands)
#include "tst_paint_bands.moc"
