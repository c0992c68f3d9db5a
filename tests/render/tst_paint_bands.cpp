// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each band of a paint is painted once per run, and where the caller asks for it, always by the
// same thread: a pane's text depends on what that thread's faces drew before.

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
};

QTEST_MAIN(TestPaintBands)
#include "tst_paint_bands.moc"
