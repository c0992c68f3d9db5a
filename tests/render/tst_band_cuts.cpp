// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a pane's picture is cut into bands that threads paint apart: near equal shares, through
// lines of text if need be, never where a stroke passes; and what each band draws again.

#include "render/BandCuts.h"

#include <QTest>

#include <limits>
#include <vector>

using Ops = std::vector<DrawOp>;
using Cuts = std::vector<float>;

namespace
{

// Lines of 10 pt text, one every 600 twips from the top, as a pane of `lines` lines holds.
Ops textLines(int lines)
{
    DisplayList list;
    list.clear(0, 10000, 600.0f * float(lines));
    for (int i = 0; i < lines; ++i)
        list.text(0, 600.0f * float(i), QStringLiteral("une ligne"), FontSpec{{}, 10}, 0);
    return list.ops();
}

Ops with(Ops ops, const DrawOp& op)
{
    ops.push_back(op);
    return ops;
}

DrawOp line(float y1, float y2, int widthPx = 1)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.x1 = 100;
    op.x2 = 900;
    op.y1 = y1;
    op.y2 = y2;
    op.widthPx = widthPx;
    return op;
}

DrawOp arc(float cy, float radius)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Arc;
    op.x1 = 500;
    op.y1 = cy;
    op.radius = radius;
    return op;
}

} // namespace

class TestBandCuts : public QObject
{
    Q_OBJECT

private slots:
    void cut_data()
    {
        QTest::addColumn<Ops>("ops");
        QTest::addColumn<int>("bands");
        QTest::addColumn<float>("least");
        QTest::addColumn<Cuts>("cuts");
        // Eight lines, 4800 twips.
        QTest::newRow("in equal shares") << textLines(8) << 4 << 300.0f << Cuts{1200, 2400, 3600};
        QTest::newRow("through lines of text") << textLines(8) << 3 << 300.0f << Cuts{1600, 3200};
        QTest::newRow("one band: no cut") << textLines(8) << 1 << 300.0f << Cuts{};
        QTest::newRow("no text: cut all the same")
            << Ops{line(0, 0)} << 4 << 300.0f << Cuts{1200, 2400, 3600};
        // A stroke reaches its width and 3 pixels (45 twips) more above and below: the cut
        // moves to the nearer row just clear of it.
        QTest::newRow("a stroke at a share moves its cut below it")
            << with(textLines(8), line(2300, 2350)) << 4 << 300.0f << Cuts{1200, 2411, 3600};
        QTest::newRow("a stroke's width and edge count")
            << with(textLines(8), line(2440, 2440, 1)) << 4 << 300.0f << Cuts{1200, 2379, 3600};
        QTest::newRow("a stroke clear of the share leaves it")
            << with(textLines(8), line(2470, 2500, 1)) << 4 << 300.0f << Cuts{1200, 2400, 3600};
        QTest::newRow("an arc's radius counts")
            << with(textLines(8), arc(2900, 480)) << 4 << 300.0f << Cuts{1200, 2359, 3600};
        QTest::newRow("two strokes that meet: clear of both")
            << with(with(textLines(8), line(2300, 2350)), line(2420, 2520)) << 4 << 300.0f
            << Cuts{1200, 2239, 3600};
        QTest::newRow("a stroke across every row: no cut")
            << with(textLines(8), line(-10, 5000)) << 4 << 300.0f << Cuts{};
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("a stroke not finite: no cut")
            << with(textLines(8), line(nan, 100)) << 4 << 300.0f << Cuts{};
        // Shares 600 apart with bands at least 1000 high: every other one.
        QTest::newRow("a band is at least as high as asked")
            << textLines(8) << 8 << 1000.0f << Cuts{1200, 2400, 3600};
        // The share at 2400 moves below the stroke, to 2511: too near the bottom for 2300.
        QTest::newRow("a moved cut keeps the least height above the bottom")
            << with(textLines(8), line(1000, 2450)) << 2 << 2300.0f << Cuts{};
        QTest::newRow("a moved cut within the least height of the bottom")
            << with(textLines(8), line(1000, 2450)) << 2 << 2200.0f << Cuts{2511};
    }

    void cut()
    {
        QFETCH(Ops, ops);
        QFETCH(int, bands);
        QFETCH(float, least);
        QFETCH(Cuts, cuts);
        const float height = 4800;
        Cuts made;
        bandcuts::cut(ops, height, bands, least, made);
        QCOMPARE(made, cuts);
    }

    // A band draws the clear, every stroke that reaches its rows and every text whose ink may;
    // nothing else.
    void replayRows_data()
    {
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("bottom");
        QTest::addColumn<QList<int>>("drawn"); // indexes into the list below
        // 0 clear, 1 text at 0, 2 text at 3000, 3 line 1000-1100, 4 text at 6000 (10 pt: 200
        // twips an em).
        QTest::newRow("the top band, the stroke's edge in it")
            << 0.0f << 950.0f << QList<int>{0, 1, 3};
        QTest::newRow("a band below the first line's ink") << 1200.0f << 2000.0f << QList<int>{0};
        QTest::newRow("ink of the line below, up to half an em above its top")
            << 2000.0f << 2900.0f << QList<int>{0, 2};
        QTest::newRow("a band ending above the line below's ink")
            << 2000.0f << 2890.0f << QList<int>{0};
        QTest::newRow("ink of the line above, up to 1.75 em below its top")
            << 3350.0f << 3900.0f << QList<int>{0, 2};
        QTest::newRow("a band starting below the line above's ink")
            << 3360.0f << 3900.0f << QList<int>{0};
        QTest::newRow("the whole picture") << -1e9f << 1e9f << QList<int>{0, 1, 2, 3, 4};
    }

    void replayRows()
    {
        QFETCH(float, top);
        QFETCH(float, bottom);
        QFETCH(QList<int>, drawn);
        DisplayList list;
        list.clear(0, 1000, 9000);
        list.text(0, 0, QStringLiteral("a"), FontSpec{{}, 10}, 0);
        list.text(0, 3000, QStringLiteral("b"), FontSpec{{}, 10}, 0);
        list.line(0, 1000, 500, 1100, 0, 1);
        list.text(0, 6000, QStringLiteral("c"), FontSpec{{}, 10}, 0);
        DisplayList replayed;
        bandcuts::replayRows(list.ops(), 0, top, bottom, replayed);
        // A replayed clear starts the list again: compare what follows it.
        QList<int> seen{0};
        for (size_t i = 1; i < replayed.ops().size(); ++i) {
            const DrawOp& op = replayed.ops()[i];
            for (size_t j = 1; j < list.ops().size(); ++j) {
                const DrawOp& original = list.ops()[j];
                if (original.kind == op.kind && original.y1 == op.y1 && original.text == op.text)
                    seen.append(int(j));
            }
        }
        QCOMPARE(seen, drawn);
    }
};

QTEST_APPLESS_MAIN(TestBandCuts)
#include "tst_band_cuts.moc"
