// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The logo pane: its drawing and mark at the pass's scale, and where it goes.

#include "FormFixture.h"

#include <QTest>

#include <memory>

// Runs layout passes on a form and checks the size, the place and the recorded drawing operations
// of its logo pane. Each test builds a Form1, places its window and calls Form_Resize, in that
// order, because the pane's size and drawing are read as the result of that pass. Expected
// positions are derived from the pane's width or from the pass's scale rather than written out, so
// one test body serves several window sizes. The functions ending in _data supply the rows, and Qt
// Test runs the matching body once per row.
class TestLogo : public FormTest
{
    Q_OBJECT

private slots:
    void drawsToScale_data()
    {
        QTest::addColumn<ScreenSize>("screen");
        QTest::addColumn<TwipRect>("outer");
        QTest::addColumn<FrameMargins>("frame");
        QTest::addColumn<float>("paneWidth");
        QTest::addColumn<float>("paneHeight");
        QTest::addColumn<float>("markSize");

        QTest::newRow("Echelle 1, in a frame")
            << kScreen4by3 << TwipRect{0, 0, 9600, 7185} << FrameMargins{60, 345, 60, 60} << 720.0f
            << 810.0f << 4.65f;
        // Width and height grow with the scale: 720 x 1.6 = 1152 and 810 x 1.6 = 1296. The mark's
        // size does not follow exactly, as 4.65 x 1.6 would be 7.44 and not 7.35, so it needs a
        // column of its own.
        QTest::newRow("Echelle 1.6") << kScreen1024 << TwipRect{0, 0, 15360, 11505}
                                     << FrameMargins{} << 1152.0f << 1296.0f << 7.35f;
    }
    void drawsToScale()
    {
        QFETCH(ScreenSize, screen);
        QFETCH(TwipRect, outer);
        QFETCH(FrameMargins, frame);
        QFETCH(float, paneWidth);
        QFETCH(float, paneHeight);
        QFETCH(float, markSize);

        Form1 form(*m_metrics, screen);
        placeWindow(form, outer, frame);
        // Checked before the pass, so that the 0 found afterwards is known to be the pass's doing.
        QCOMPARE(form.PictLogo.BorderStyle(), 1);
        form.Form_Resize();
        QCOMPARE(form.layoutPasses(), 1);

        const PictureBox& logo = form.PictLogo;
        // The border goes first, so the drawing has the whole pane.
        QCOMPARE(logo.BorderStyle(), 0);
        COMPARE_TWIPS(logo.Width(), paneWidth);
        COMPARE_TWIPS(logo.Height(), paneHeight);
        // The same at both scales: the lines do not thicken as the pane grows.
        QCOMPARE(logo.DrawWidth(), 1);
        QVERIFY(!logo.AutoRedraw());

        const std::vector<DrawOp>& ops = logo.image().ops();
        // One clear, nine line segments and one text, in that order; the indexes below rely on it.
        QCOMPARE(ops.size(), std::size_t(11));
        QCOMPARE(ops[0].kind, DrawOp::Kind::Clear);
        COMPARE_TWIPS(ops[0].x2, paneWidth);
        COMPARE_TWIPS(ops[0].y2, paneHeight);

        // Two open polylines in sixths of the width; the second starts on the first.
        const int segments[9][4] = {{3, 1, 5, 1}, {5, 1, 1, 5}, {1, 5, 3, 5},
                                    {3, 5, 4, 4}, {4, 4, 3, 3}, {3, 3, 3, 1},
                                    {3, 3, 5, 5}, {5, 5, 5, 3}, {5, 3, 4, 2}};
        // Heights are measured in sixths of the width too. For a pane of 720 x 810 a sixth is 120,
        // so the first segment runs from (360, 120) to (600, 120), and nothing is drawn below 5 x
        // 120 = 600, which leaves the bottom 210 to the mark.
        const double sixth = paneWidth / 6.0;
        // Starting values beyond any coordinate of the drawing, so the first segment replaces
        // both.
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 9; ++i) {
            const DrawOp& op = ops[1 + i];
            const QByteArray which = "segment " + QByteArray::number(i + 1);
            QVERIFY2(op.kind == DrawOp::Kind::Line, which.constData());
            COMPARE_TWIPS(op.x1, segments[i][0] * sixth);
            COMPARE_TWIPS(op.y1, segments[i][1] * sixth);
            COMPARE_TWIPS(op.x2, segments[i][2] * sixth);
            COMPARE_TWIPS(op.y2, segments[i][3] * sixth);
            QVERIFY2(op.colour == RGB(149, 157, 255), which.constData());
            QVERIFY2(op.widthPx == 1, which.constData());
            lowest = std::min({lowest, op.x1, op.y1, op.x2, op.y2});
            highest = std::max({highest, op.x1, op.y1, op.x2, op.y2});
        }
        COMPARE_TWIPS(lowest, paneWidth / 6);
        COMPARE_TWIPS(highest, paneWidth * 5 / 6);

        // The mark, in the toolkit's default face, its line ending at the pane's bottom, placed
        // where "kv2004" would start if centred.
        const DrawOp& mark = ops[10];
        QCOMPARE(mark.kind, DrawOp::Kind::Text);
        QCOMPARE(mark.text, QStringLiteral(" kv 2005"));
        QCOMPARE(mark.font.face, QString());
        QCOMPARE(mark.font.size, markSize);
        QCOMPARE(mark.colour, RGB(149, 157, 255));
        const FontSpec font{QString(), markSize};
        const float centredWidth = m_metrics->faces.lineWidth(font, u"kv2004");
        COMPARE_TWIPS(mark.x1, paneWidth / 2 - centredWidth / 2);
        COMPARE_TWIPS(mark.y1, paneHeight - m_metrics->faces.lineHeight(font));
        const float printedWidth = m_metrics->faces.lineWidth(font, u" kv 2005");
        // The printed text must reach further right of the pane's middle than left of it, which
        // fails if the mark is centred on its own width.
        QVERIFY(mark.x1 + printedWidth - paneWidth / 2 > paneWidth / 2 - mark.x1);
    }

    // Under the observation pane's top, centred between the text panes and the right edge.
    void placesThePane_data()
    {
        QTest::addColumn<TwipRect>("outer");
        QTest::addColumn<FrameMargins>("frame");
        QTest::addColumn<float>("echelle");
        QTest::newRow("Echelle 1 in a frame")
            << TwipRect{0, 0, 9600, 7185} << FrameMargins{60, 345, 60, 60} << 1.0f;
        // The height sets this scale: 7185 + 15 = 7200 stands for 1, so 3785 + 15 = 3800 gives
        // 3800 / 7200, about 0.53.
        QTest::newRow("minimum window")
            << TwipRect{0, 0, 5600, 3785} << FrameMargins{} << 3800.0f / 7200;
        // The scale stays 1 although the title bar takes far more of the height: it follows the
        // outer size, not the space inside the frame.
        QTest::newRow("tall title bar")
            << TwipRect{0, 0, 9600, 7185} << FrameMargins{60, 2200, 60, 60} << 1.0f;
    }
    void placesThePane()
    {
        QFETCH(TwipRect, outer);
        QFETCH(FrameMargins, frame);
        Form1 form(*m_metrics, kScreen4by3);
        placeWindow(form, outer, frame);
        form.Form_Resize();

        QFETCH(float, echelle);
        const double E = echelle;
        const PictureBox& logo = form.PictLogo;
        const PictureBox& hypo = form.PictHypo;
        COMPARE_TWIPS(logo.Top(), form.PictDonc.Top() + 90 * E);
        const double panesRight = hypo.Left() + hypo.Width();
        COMPARE_TWIPS(logo.Left() + logo.Width() / 2,
                      (panesRight + form.window().ScaleWidth()) / 2);
        // A pane too wide for the gap could still be centred on it, so both edges are checked as
        // well.
        QVERIFY(logo.Left() > panesRight);
        QVERIFY(logo.Left() + logo.Width() < form.window().ScaleWidth());
    }

    // Each pass clears the pane before it draws: drawings never pile up.
    void redrawsFromClearEveryPass()
    {
        Form1 form(*m_metrics, kScreen4by3);
        placeWindow(form, {0, 0, 9600, 7185});
        form.Form_Resize();
        const QString first = describeOps(form.PictLogo.image());
        // Puts back the border the pane has before its first pass, so the second pass starts from
        // the same state.
        form.PictLogo.setBorderStyle(1);
        form.window().setWidth(9600);
        // Setting the width has to run a pass even though the value is the same. Without this
        // count the comparison below could succeed on the old drawing.
        QCOMPARE(form.layoutPasses(), 2);
        QCOMPARE(describeOps(form.PictLogo.image()), first);
    }
};

QTEST_MAIN(TestLogo)
#include "tst_logo.moc"
