// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a pane's picture is cut into bands that threads paint apart: where its work is shared
// equally, through lines of text if need be, never where a stroke passes; and what each band
// draws again.

#include "render/BandCuts.h"

#include <QTest>

#include <algorithm>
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
    // Where the work lies: each share holds as much of it as the others.
    void shares_data()
    {
        QTest::addColumn<Ops>("ops");
        QTest::addColumn<int>("bands");
        QTest::addColumn<float>("low");  // where the first share may lie, from
        QTest::addColumn<float>("high"); // to
        QTest::addColumn<int>("count");
        // The back colour alone: equal shares of the height.
        QTest::newRow("no text") << Ops{} << 4 << 1199.0f << 1201.0f << 3;
        // Eight lines alike, 600 twips apart, their bodies 60 to 200 twips below their tops:
        // half the work lies above the gap between the fourth line's body and the fifth's.
        QTest::newRow("eight lines alike, in two") << textLines(8) << 2 << 2000.0f << 2460.0f << 1;
        // Four lines in the top half draw the cut up, above the equal share at 2400.
        QTest::newRow("text in the top half") << textLines(4) << 2 << 600.0f << 1800.0f << 1;
        QTest::newRow("one band: no share") << textLines(8) << 1 << 0.0f << 0.0f << 0;
        DrawOp nowhere = textLines(1)[1];
        nowhere.y1 = std::numeric_limits<float>::quiet_NaN();
        DrawOp huge = textLines(1)[1];
        huge.font.size = std::numeric_limits<float>::infinity();
        QTest::newRow("a text of no finite place or size weighs nothing")
            << Ops{nowhere, huge} << 4 << 1199.0f << 1201.0f << 3;
        DrawOp far = textLines(1)[1];
        far.y1 = -1e30f;
        far.font.size = 1e29f;
        QTest::newRow("a text over every row and far past them: equal shares")
            << Ops{far} << 4 << 1199.0f << 1201.0f << 3;
    }

    void shares()
    {
        QFETCH(Ops, ops);
        QFETCH(int, bands);
        QFETCH(float, low);
        QFETCH(float, high);
        QFETCH(int, count);
        Cuts rows;
        bandcuts::shares(ops, 1000, 4800, bands, rows);
        QCOMPARE(int(rows.size()), count);
        if (count == 0)
            return;
        QVERIFY2(low <= rows.front() && rows.front() <= high,
                 qPrintable(QString::number(rows.front())));
        QVERIFY(std::is_sorted(rows.begin(), rows.end()));
    }

    // The shares moved off the strokes, each band at least as high as asked.
    void clearOfStrokes_data()
    {
        QTest::addColumn<Ops>("ops");
        QTest::addColumn<Cuts>("wanted");
        QTest::addColumn<float>("least");
        QTest::addColumn<Cuts>("cuts");
        const Cuts quarters{1200, 2400, 3600};
        // Eight lines, 4800 twips.
        QTest::newRow("through lines of text") << textLines(8) << quarters << 300.0f << quarters;
        QTest::newRow("no share: no cut") << textLines(8) << Cuts{} << 300.0f << Cuts{};
        QTest::newRow("no text: cut all the same")
            << Ops{line(0, 0)} << quarters << 300.0f << quarters;
        // A stroke reaches its width and 3 pixels (45 twips) more above and below: the cut
        // moves to the nearer row just clear of it.
        QTest::newRow("a stroke at a share moves its cut below it")
            << with(textLines(8), line(2300, 2350)) << quarters << 300.0f << Cuts{1200, 2411, 3600};
        QTest::newRow("a stroke's width and edge count")
            << with(textLines(8), line(2440, 2440, 1)) << quarters << 300.0f
            << Cuts{1200, 2379, 3600};
        QTest::newRow("a stroke clear of the share leaves it")
            << with(textLines(8), line(2470, 2500, 1)) << quarters << 300.0f << quarters;
        QTest::newRow("an arc's radius counts")
            << with(textLines(8), arc(2900, 480)) << quarters << 300.0f << Cuts{1200, 2359, 3600};
        QTest::newRow("two strokes that meet: clear of both")
            << with(with(textLines(8), line(2300, 2350)), line(2420, 2520)) << quarters << 300.0f
            << Cuts{1200, 2239, 3600};
        QTest::newRow("a stroke across every row: no cut")
            << with(textLines(8), line(-10, 5000)) << quarters << 300.0f << Cuts{};
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("a stroke not finite: no cut")
            << with(textLines(8), line(nan, 100)) << quarters << 300.0f << Cuts{};
        // Shares 600 apart, bands at least 1000 high: each share moves down to be so, and the
        // last ones, too near the bottom, go.
        QTest::newRow("a band is at least as high as asked")
            << textLines(8) << Cuts{600, 1200, 1800, 2400, 3000, 3600, 4200} << 1000.0f
            << Cuts{1000, 2000, 3000};
        // The share at 2400 moves below the stroke, to 2511: too near the bottom for 2300.
        QTest::newRow("a moved cut keeps the least height above the bottom")
            << with(textLines(8), line(1000, 2450)) << Cuts{2400} << 2300.0f << Cuts{};
        QTest::newRow("a moved cut within the least height of the bottom")
            << with(textLines(8), line(1000, 2450)) << Cuts{2400} << 2200.0f << Cuts{2511};
    }

    void clearOfStrokes()
    {
        QFETCH(Ops, ops);
        QFETCH(Cuts, wanted);
        QFETCH(float, least);
        QFETCH(Cuts, cuts);
        Cuts made = wanted;
        bandcuts::clearOfStrokes(ops, 4800, least, made);
        QCOMPARE(made, cuts);
    }

    // Both: cuts that share the work, off the strokes.
    void cut()
    {
        Cuts made;
        bandcuts::cut(with(textLines(4), line(600, 1500)), 1000, 4800, 2, 300, made);
        // The share above 1800 lies in the stroke's rows (540 to 1560): the cut goes below it.
        QCOMPARE(made, Cuts{1561});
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
