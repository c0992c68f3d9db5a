// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figure painted in bands on several threads is the figure painted in one pass, to the
// pixel, wherever bands are used; where they could round an edge differently (a view at a
// fraction of a device pixel), or would not pay, the view paints in one pass.

#include "figure/qt/FigureView.h"
#include "render/qt/threads/BandPool.h"
#include "render/qt/threads/PaintBands.h"
#include "render/qt/threads/RasterInternals.h"
#include "tests/PixelDifference.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace
{

struct BandedFrame {
    QSize view;
    qreal ratio = 1;
    QPoint offset; // of the view in the image, in its logical pixels
    QList<std::pair<QString, QPointF>> drags;
    char selected = 0;                            // the key that selects a point, as a pupil does
    QImage::Format format = QImage::Format_RGB32; // the backing store's on X11
};

// The view drawn into an image as into a window's backing store, by the bands of `pool` or,
// without one, in one pass; `bands` says how many it used.
QImage drawn(const BandedFrame& frame, BandPool* pool, int& bands)
{
    FigureView view{FigureViewSettings{}};
    view.setBandPool(pool);
    view.resize(frame.view);
    for (const auto& [name, at] : frame.drags)
        view.moveFreePoint(name, at);
    if (frame.selected)
        QTest::keyClick(&view, frame.selected);
    const QSize logical = frame.view + QSize(frame.offset.x(), frame.offset.y()) + QSize(5, 3);
    QImage image(logical * frame.ratio, frame.format);
    image.setDevicePixelRatio(frame.ratio);
    image.fill(Qt::darkCyan);
    view.render(&image, frame.offset);
    bands = view.lastBands();
    return image;
}

BandedFrame frame(QSize view, qreal ratio = 1, QPoint offset = {})
{
    BandedFrame f;
    f.view = view;
    f.ratio = ratio;
    f.offset = offset;
    return f;
}

BandedFrame dragged(QSize view, QList<std::pair<QString, QPointF>> drags)
{
    BandedFrame f = frame(view);
    f.drags = std::move(drags);
    return f;
}

} // namespace

Q_DECLARE_METATYPE(BandedFrame)

class TestFigureBands : public QObject
{
    Q_OBJECT

private slots:
    void sameAsOnePass_data()
    {
        QTest::addColumn<BandedFrame>("frame");
        QTest::addColumn<bool>("inBands");
        const QList<std::pair<QString, QPointF>> crossed = {{QStringLiteral("G"), {-3.5, 4}},
                                                            {QStringLiteral("E"), {2, 3}}};
        const QSize view(1500, 1000);
        BandedFrame selected = frame(view);
        selected.selected = 'f';
        BandedFrame premultiplied = frame(view);
        premultiplied.format = QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("the view of a 4K window") << frame({2286, 1524}) << true;
        QTest::newRow("a 4K screen, names drawn as outlines") << frame({3840, 2160}) << true;
        QTest::newRow("a 4K screen, crossed, names as outlines over the sides")
            << dragged({3840, 2160}, crossed) << true;
        QTest::newRow("ratio 2") << frame({1920, 1080}, 2) << true;
        QTest::newRow("ratio 1.5 at a whole device pixel")
            << frame({1200, 800}, 1.5, {4, 2}) << true;
        QTest::newRow("crossed, tiles overlapping") << dragged(view, crossed) << true;
        QTest::newRow("points at the edges, names turned over")
            << dragged(view, {{QStringLiteral("G"), {7.5, -4.9}}, {QStringLiteral("A"), {-7.9, 5}}})
            << true;
        QTest::newRow("a point selected, with its halo") << selected << true;
        QTest::newRow("at an odd place in the image") << frame(view, 1, {13, 7}) << true;
        QTest::newRow("into a premultiplied image") << premultiplied << true;
        QTest::newRow("ratio 1.25 off a whole device pixel: one pass")
            << frame(view, 1.25, {13, 7}) << false;
        QTest::newRow("too few rows to pay: one pass") << frame({300, 100}) << false;
    }

    void sameAsOnePass()
    {
        QFETCH(BandedFrame, frame);
        QFETCH(bool, inBands);
        BandPool pool(6);
        int single = 0;
        const QImage once = drawn(frame, nullptr, single);
        QCOMPARE(single, 1);
        int bands = 0;
        const QImage banded = drawn(frame, &pool, bands);
        QCOMPARE(bands > 1, inBands);
        const QString difference = pixelDifference(banded, once);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A pupil's drag, frame by frame: the lines' threads wait for one another wherever the
    // figure brings two strokes together, and never where it does not.
    void everyFrameOfADrag()
    {
        BandPool pool(6);
        FigureView banded{FigureViewSettings{}};
        banded.setBandPool(&pool);
        FigureView once{FigureViewSettings{}};
        for (FigureView* view : {&banded, &once})
            view->resize(1500, 1000);
        QImage a(1500, 1000, QImage::Format_RGB32);
        QImage b(a.size(), a.format());
        for (int frame = 0; frame < 24; ++frame) {
            // G sweeps across the view and back, crossing ABCD on the way.
            const QPointF at(-7 + 0.6 * frame, 4.5 - 0.4 * frame);
            for (FigureView* view : {&banded, &once}) {
                view->moveFreePoint(QStringLiteral("G"), at);
                view->moveFreePoint(QStringLiteral("E"), QPointF(at.y(), -at.x() / 2));
            }
            banded.render(&a);
            once.render(&b);
            QVERIFY(banded.lastBands() > 1);
            QVERIFY2(a == b, qPrintable(QStringLiteral("frame %1 differs").arg(frame)));
        }
    }

    // The pool may be smaller than the bands would be: its threads take a few bands each, one
    // after the other.
    void aPoolOfTwo()
    {
        BandPool pool(2);
        int single = 0;
        const QImage once = drawn(frame({1500, 1000}), nullptr, single);
        int bands = 0;
        const QImage banded = drawn(frame({1500, 1000}), &pool, bands);
        QCOMPARE(bands, PaintBands::mostBands(2));
        const QString difference = pixelDifference(banded, once);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Run last: the failure stays for the rest of the process. Where Qt does not do what the
    // bands and the names' outlines take from it, the view paints in one pass, names by Qt.
    void aQtThatDoesNotTakesThePlainPath()
    {
        BandPool pool(4);
        int single = 0;
        const BandedFrame whiteboard = frame({3840, 2160});
        const QImage once = drawn(whiteboard, nullptr, single);
        rasterinternals::failForTesting();
        int bands = 0;
        const QImage plain = drawn(whiteboard, &pool, bands);
        QCOMPARE(bands, 1);
        const QString difference = pixelDifference(plain, once);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(TestFigureBands)
#include "tst_figure_bands.moc"
