// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout pass: the limits on the window, the scale, the fitted font and where every control
// goes, measured with the program's own faces.

#include "FormFixture.h"

#include "exercise/Texts.h"
#include "render/Single.h"

#include <QTest>

#include <cmath>
#include <memory>

namespace
{

const QString kReferenceLine = QString(66, u'A');

// A window laid out once, in the normal state or maximized to its rectangle.
struct LaidOutWindow {
    LaidOutWindow(RecordingMetrics& metrics, ScreenSize screen, TwipRect outer, FrameMargins frame,
                  bool maximized)
        : form(metrics, screen), system(form, outer)
    {
        if (maximized) {
            placeWindow(form, {0, 0, 9600, 7185}, frame);
            form.window().setWindowSystem(&system);
            metrics.asked.clear();
            form.window().setWindowState(kMaximized);
        } else {
            placeWindow(form, outer, frame);
            metrics.asked.clear();
            form.Form_Resize();
        }
    }
    Form1 form;
    FakeWindowSystem system;
};

QString sizesText(const std::vector<float>& sizes)
{
    QStringList out;
    for (float s : sizes)
        out << QString::number(s);
    return out.join(QStringLiteral(", "));
}

QString withoutCarriageReturns(QString s)
{
    return s.remove(QChar(13));
}

} // namespace

class TestLayout : public FormTest
{
    Q_OBJECT

    std::unique_ptr<LaidOutWindow> layOutFromRow()
    {
        QFETCH(ScreenSize, screen);
        QFETCH(TwipRect, outer);
        QFETCH(FrameMargins, frame);
        QFETCH(bool, maximized);
        return std::make_unique<LaidOutWindow>(*m_metrics, screen, outer, frame, maximized);
    }

    // Windows that the pass leaves at their size, normal or maximized, of every shape the
    // layout meets.
    void layoutRows()
    {
        QTest::addColumn<ScreenSize>("screen");
        QTest::addColumn<TwipRect>("outer");
        QTest::addColumn<FrameMargins>("frame");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<float>("echelle");
        QTest::addColumn<float>("firstSize");
        QTest::addColumn<float>("fittedSize");

        const FrameMargins none{};
        const FrameMargins frame{60, 345, 60, 60};
        QTest::newRow("minimum window 5600 x 3785")
            << kScreen4by3 << TwipRect{0, 0, 5600, 3785} << none << false << 3800.0f / 7200 << 3.75f
            << 3.75f;
        QTest::newRow("design size in a frame, Echelle 1")
            << kScreen4by3 << TwipRect{0, 0, 9600, 7185} << frame << false << 1.0f << 8.25f
            << 8.25f;
        QTest::newRow("1024 x 768 screen, Echelle 1.6")
            << kScreen1024 << TwipRect{0, 0, 15360, 11505} << none << false << 1.6f << 13.5f
            << 13.5f;
        QTest::newRow("1600 x 1200 screen, Echelle 2.5")
            << kScreen4by3 << TwipRect{0, 0, 24000, 17985} << frame << false << 2.5f << 21.75f
            << 21.75f;
        QTest::newRow("1920 x 1080 screen, Echelle 2.25")
            << kScreen16by9 << TwipRect{0, 0, 28800, 16185} << none << false << 2.25f << 19.5f
            << 19.5f;
        QTest::newRow("tall title bar: the lines do not fit in height at first")
            << kScreen4by3 << TwipRect{0, 0, 9600, 7185} << FrameMargins{60, 2200, 60, 60} << false
            << 1.0f << 8.25f << 6.75f;
        QTest::newRow("maximized wider than 16:9, no limits")
            << kScreenWide << TwipRect{0, 0, 38400, 16185} << frame << true << 2.25f << 19.5f
            << 19.5f;
        QTest::newRow("maximized on a portrait screen: the reference line too wide at first")
            << ScreenSize{32400, 57600} << TwipRect{0, 0, 32400, 57585}
            << FrameMargins{150, 450, 150, 150} << true << 32400.0f / 8400 << 33.75f << 33.0f;
    }

private slots:
    // The constraint step, in the normal state: the final frame, how many passes ran (each
    // assignment to the size runs one of its own), and that the layout standing at the end is
    // the one a window of the final size gets.
    void constrainsTheWindow_data()
    {
        QTest::addColumn<ScreenSize>("screen");
        QTest::addColumn<TwipRect>("start");
        QTest::addColumn<TwipRect>("end");
        QTest::addColumn<int>("passes");

        const ScreenSize s = kScreen4by3;
        QTest::newRow("4:3 screen keeps the start-up size")
            << s << TwipRect{0, 0, 24000, 17985} << TwipRect{0, 0, 24000, 17985} << 1;
        QTest::newRow("16:9 screen keeps the start-up size")
            << kScreen16by9 << TwipRect{0, 0, 28800, 16185} << TwipRect{0, 0, 28800, 16185} << 1;
        QTest::newRow("5:4 screen shortens the window to 0.75 x Width - 15")
            << kScreen5by4 << TwipRect{0, 0, 19200, 15345} << TwipRect{0, 0, 19200, 14385} << 2;
        QTest::newRow("screen wider than 16:9 narrows the window, which stays at Left 0")
            << kScreenWide << TwipRect{0, 0, 38400, 16185} << TwipRect{0, 0, 28800, 16185} << 2;
        QTest::newRow("minimum window passes unchanged")
            << s << TwipRect{0, 0, 5600, 3785} << TwipRect{0, 0, 5600, 3785} << 1;
        QTest::newRow("too low grows to the minimum height")
            << s << TwipRect{0, 0, 6000, 3000} << TwipRect{0, 0, 6000, 3785} << 2;
        QTest::newRow("too narrow grows to the minimum width")
            << s << TwipRect{0, 0, 5000, 3785} << TwipRect{0, 0, 5600, 3785} << 2;
        QTest::newRow("too small both ways: a pass nested in a nested pass")
            << s << TwipRect{0, 0, 3000, 2000} << TwipRect{0, 0, 5600, 3785} << 3;
        QTest::newRow("larger than the screen shrinks to it")
            << s << TwipRect{0, 0, 30000, 20000} << TwipRect{0, 0, 24000, 17985} << 3;
        QTest::newRow("taller than 4:3 is shortened")
            << s << TwipRect{0, 0, 8000, 7000} << TwipRect{0, 0, 8000, 5985} << 2;
        QTest::newRow("wider than 16:9 is narrowed")
            << s << TwipRect{0, 0, 20000, 6000} << TwipRect{0, 0, 6015.0f * 16 / 9, 6000} << 2;
        QTest::newRow("exactly 4:3 is not shortened")
            << s << TwipRect{0, 0, 12000, 8985} << TwipRect{0, 0, 12000, 8985} << 1;
        QTest::newRow("exactly 16:9 is not narrowed")
            << s << TwipRect{0, 0, 16000, 8985} << TwipRect{0, 0, 16000, 8985} << 1;
        QTest::newRow("partly beyond the right edge is pushed back")
            << s << TwipRect{15000, 1000, 12000, 8985} << TwipRect{12000, 1000, 12000, 8985} << 1;
        QTest::newRow("partly below the bottom margin is pushed up")
            << s << TwipRect{1000, 12000, 12000, 8985} << TwipRect{1000, 9000, 12000, 8985} << 1;
        QTest::newRow("beyond right and bottom is pushed back on both")
            << s << TwipRect{20000, 15000, 12000, 8985} << TwipRect{12000, 9000, 12000, 8985} << 1;
        QTest::newRow("right edge exactly on the screen's is not moved")
            << s << TwipRect{12000, 0, 12000, 8985} << TwipRect{12000, 0, 12000, 8985} << 1;
        QTest::newRow("bottom edge exactly 15 above the screen's is not moved")
            << s << TwipRect{0, 9000, 12000, 8985} << TwipRect{0, 9000, 12000, 8985} << 1;
        QTest::newRow("beyond the left edge is put at 0")
            << s << TwipRect{-500, 100, 12000, 8985} << TwipRect{0, 100, 12000, 8985} << 1;
        QTest::newRow("beyond the top edge is put at 0")
            << s << TwipRect{100, -500, 12000, 8985} << TwipRect{100, 0, 12000, 8985} << 1;
        // The limits of the screen and of the smallest window would undo each other, one nested
        // pass inside another, without end: the smallest window wins.
        QTest::newRow("screen narrower than the smallest window")
            << ScreenSize{4800, 18000} << TwipRect{0, 0, 4800, 3600} << TwipRect{0, 0, 5600, 3785}
            << 3;
        QTest::newRow("screen lower than the smallest window")
            << ScreenSize{24000, 3000} << TwipRect{0, 0, 6000, 2985} << TwipRect{0, 0, 6000, 3785}
            << 2;
        QTest::newRow("screen smaller than the smallest window both ways, at start-up")
            << ScreenSize{4800, 3600} << TwipRect{0, 0, 4800, 3585} << TwipRect{0, 0, 5600, 3785}
            << 3;
    }
    void constrainsTheWindow()
    {
        QFETCH(ScreenSize, screen);
        QFETCH(TwipRect, start);
        QFETCH(TwipRect, end);
        QFETCH(int, passes);

        Form1 form(*m_metrics, screen);
        placeWindow(form, start);
        FormProbes probes(form);
        form.Form_Resize();

        const Window& w = form.window();
        QCOMPARE(rectText(w.Left(), w.Top(), w.Width(), w.Height()),
                 rectText(end.left, end.top, end.width, end.height));
        QCOMPARE(w.WindowState(), int(kNormal));
        QCOMPARE(form.layoutPasses(), passes);
        // Every pass, nested or not, draws the texts and the logo afresh.
        QCOMPARE(probes.of(form.PictHypo).clears, passes);
        QCOMPARE(probes.of(form.PictDonc).clears, passes);
        QCOMPARE(probes.of(form.PictLogo).clears, passes);

        Form1 direct(*m_metrics, screen);
        placeWindow(direct, end);
        direct.Form_Resize();
        QCOMPARE(direct.layoutPasses(), 1);
        QCOMPARE(describe(form), describe(direct));
    }

    // A window system that twice gives the same size outside the limits gets its way: the pass
    // lays out for that size instead of fighting it.
    void windowSystemThatInsistsKeepsItsSize()
    {
        Form1 form(*m_metrics, kScreen4by3);
        placeWindow(form, {0, 0, 12000, 8985});
        form.Form_Resize();
        const TwipRect tooWide{0, 0, 24000, 9000};
        form.window().systemGeometryChanged(tooWide, {});
        QCOMPARE(form.window().Width(), 9015.0f * 16 / 9);

        form.window().systemGeometryChanged(tooWide, {});
        QCOMPARE(form.window().Width(), 24000.0f);
        QCOMPARE(form.window().Height(), 9000.0f);
        // Echelle (9000 + 15) / 7200: the close button 180.3 wide, 15 from the right edge.
        COMPARE_TWIPS(form.CommandFin.Left(), 23804.7);
    }

    // Openbox during a drag of the frame: it grants the limited size, then puts the user's
    // back. A size granted in between is no insisting: the limits keep their say.
    void aGrantedSizeBetweenTwoReportsIsNoInsisting()
    {
        Form1 form(*m_metrics, kScreen4by3);
        placeWindow(form, {0, 0, 12000, 8985});
        form.Form_Resize();
        const TwipRect tooWide{0, 0, 24000, 9000};
        form.window().systemGeometryChanged(tooWide, {});
        const float limited = sng(9015.0 * 16 / 9);
        QCOMPARE(form.window().Width(), limited);

        form.window().systemGeometryChanged({0, 0, limited, 9000}, {});
        form.window().systemGeometryChanged(tooWide, {});
        QCOMPARE(form.window().Width(), limited);
    }

    // While the user still holds the frame, a window manager may answer the limits with the
    // user's size twice; once it lets go, the limits apply to the size the frame was left at.
    void theLimitsApplyOnceTheWindowManagerLetsGo()
    {
        Form1 form(*m_metrics, kScreen4by3);
        placeWindow(form, {0, 0, 12000, 8985});
        form.Form_Resize();
        const TwipRect tooWide{0, 0, 24000, 9000};
        form.window().systemGeometryChanged(tooWide, {});
        form.window().systemGeometryChanged(tooWide, {});
        QCOMPARE(form.window().Width(), 24000.0f);

        form.window().systemLetGo();
        QCOMPARE(form.window().Width(), sng(9015.0 * 16 / 9));
        QCOMPARE(form.window().Height(), 9000.0f);
    }

    // In single precision the width rule 6 sets can leave its own test true: setting the width
    // to the value it already has must then change nothing, or each pass would set it again
    // inside the last until the stack runs out.
    void anAspectRuleThatCannotBeMetExactlyEnds()
    {
        const auto stillTooWide = [](float h) {
            const float w = sng((h + 15.0) * 16.0 / 9.0);
            return sng(9.0 / 16.0 * w) > sng(h + 15.0);
        };
        float height = 10000;
        while (!stillTooWide(height))
            height = std::nextafter(height, 20000.0f);
        QVERIFY(height < 20000);

        Form1 form(*m_metrics, ScreenSize{57600, 32400});
        placeWindow(form, {0, 0, 57000, height});
        form.Form_Resize();
        QCOMPARE(form.window().Height(), height);
        QCOMPARE(form.window().Width(), sng((height + 15.0) * 16.0 / 9.0));
        QCOMPARE(form.layoutPasses(), 2);
    }

    // A report of a frame with no extent, or a negative one, lays out for nothing rather than
    // for a negative scale: every size stays at 0 or above.
    void aReportedFrameHasNoNegativeExtent()
    {
        Form1 form(*m_metrics, kScreen4by3);
        form.Form_Load();
        form.CommandAgrandir_Click(); // maximized: the size is the window system's
        form.window().systemGeometryChanged({0, 0, 450, -180}, {});
        QCOMPARE(form.window().Height(), 0.0f);
        QCOMPARE(form.window().Width(), 450.0f);
        for (const Control* c : {static_cast<const Control*>(&form.CommandFin),
                                 static_cast<const Control*>(&form.PictHypo),
                                 static_cast<const Control*>(&form.Figure)})
            QVERIFY2(c->Width() >= 0 && c->Height() >= 0 && c->Top() >= 0, qPrintable(c->name()));
    }

    // The font the pass fits and what it tries on the way, as recorded by the faces.
    void fitsTheFont_data() { layoutRows(); }
    void fitsTheFont()
    {
        QFETCH(float, echelle);
        QFETCH(float, firstSize);
        QFETCH(float, fittedSize);
        const auto laidOut = layOutFromRow();
        const Form1& form = laidOut->form;
        const Window& w = form.window();
        QFETCH(TwipRect, outer);
        QCOMPARE(rectText(w.Left(), w.Top(), w.Width(), w.Height()),
                 rectText(outer.left, outer.top, outer.width, outer.height));

        const float Echelle = echelle;

        // Tried in steps of 0.75 down from the first size, then drawn at 0.81 of the last.
        const std::vector<float> sizes = m_metrics->sizesIn(kComicSans);
        const QString tried = QStringLiteral("sizes measured: ") + sizesText(sizes);
        QVERIFY2(sizes.size() >= 2, qPrintable(tried));
        QVERIFY2(sizes.front() == firstSize, qPrintable(tried));
        const float fitted = sizes[sizes.size() - 2];
        QVERIFY2(fitted == fittedSize, qPrintable(tried));
        for (std::size_t i = 1; i + 1 < sizes.size(); ++i)
            QVERIFY2(std::abs(sizes[i - 1] - 0.75f - sizes[i]) < 1e-4, qPrintable(tried));
        QVERIFY2(sizes.back() == static_cast<float>(fitted * 0.81), qPrintable(tried));

        auto fits = [&](float size) {
            const FontSpec font{kComicSans, size};
            const bool width = static_cast<float>(w.ScaleWidth() - 210.0 * Echelle) >
                               static_cast<float>(m_metrics->faces.lineWidth(font, kReferenceLine) +
                                                  1440.0 * Echelle);
            const bool height =
                static_cast<float>(270.0 * Echelle + 28.75 * m_metrics->faces.lineHeight(font)) <
                w.ScaleHeight();
            return width && height;
        };
        QVERIFY2(fits(fitted), qPrintable(tried));
        if (fitted < firstSize)
            QVERIFY2(!fits(fitted + 0.75f), qPrintable(tried));

        const float drawn = static_cast<float>(fitted * 0.81);
        QCOMPARE(form.PictHypo.FontSize(), drawn);
        QCOMPARE(form.PictDonc.FontSize(), drawn);
    }

    // The panes and the figure view, against the measured text at the fitted size.
    void placesPanesAndFigure_data() { layoutRows(); }
    void placesPanesAndFigure()
    {
        const auto laidOut = layOutFromRow();
        Form1& form = laidOut->form;
        const Window& w = form.window();
        QFETCH(float, echelle);
        const double E = echelle;
        const double SW = w.ScaleWidth();
        const double SH = w.ScaleHeight();
        const std::vector<float> sizes = m_metrics->sizesIn(kComicSans);
        QVERIFY(sizes.size() >= 2);
        const FontSpec fitted{kComicSans, sizes[sizes.size() - 2]};
        const double line = m_metrics->faces.lineHeight(fitted);
        const double reference = m_metrics->faces.lineWidth(fitted, kReferenceLine);

        const PictureBox& hypo = form.PictHypo;
        const PictureBox& donc = form.PictDonc;
        COMPARE_TWIPS(hypo.Top(), 45 * E);
        COMPARE_TWIPS(hypo.Height(), 3.9 * line);
        COMPARE_TWIPS(hypo.Width(), reference);
        COMPARE_TWIPS(hypo.Left(), (SW - reference) / 2);
        COMPARE_TWIPS(donc.Height(), 6 * line);
        COMPARE_TWIPS(donc.Left(), hypo.Left());
        COMPARE_TWIPS(donc.Width(), hypo.Width());
        COMPARE_TWIPS(donc.Top(), SH - 6 * line - 30 * E);
        // Wide enough margins for the logo beside the panes.
        QVERIFY(hypo.Left() > 825 * E);

        const Control& figure = form.Figure;
        COMPARE_TWIPS(figure.Top(), hypo.Top() + hypo.Height() + 30 * E);
        COMPARE_TWIPS(figure.Top() + figure.Height(), donc.Top());
        COMPARE_TWIPS(figure.Width(), 1.5 * figure.Height());
        QVERIFY(figure.Left() <= hypo.Left());
    }

    // The construction text, drawn whole at 0.81 of the fitted size, and the observation texts.
    void drawsTheTexts_data() { layoutRows(); }
    void drawsTheTexts()
    {
        const auto laidOut = layOutFromRow();
        const Form1& form = laidOut->form;
        const float drawn = form.PictHypo.FontSize();

        QCOMPARE(printedText(form.PictHypo.image()), withoutCarriageReturns(constructionText()));
        for (const DrawOp& op : form.PictHypo.image().ops()) {
            if (op.kind != DrawOp::Kind::Text)
                continue;
            QCOMPARE(op.font.face, kComicSans);
            QCOMPARE(op.font.size, drawn);
        }
        const auto& texts = observationTexts();
        QCOMPARE(printedText(form.PictDonc.image()),
                 withoutCarriageReturns(texts[0] + texts[1] + texts[2]));
    }

    // Each label centred in the margin beside its pane, fitted to its caption at the drawn size.
    void placesTheLabels_data() { layoutRows(); }
    void placesTheLabels()
    {
        const auto laidOut = layOutFromRow();
        const Form1& form = laidOut->form;
        QFETCH(float, echelle);
        const double E = echelle;
        const float drawn = form.PictHypo.FontSize();

        struct Case {
            const Label& label;
            const PictureBox& pane;
            QString caption;
        };
        for (const Case& c : {Case{form.Label1, form.PictHypo, QStringLiteral("Construction")},
                              Case{form.Label2, form.PictDonc, QStringLiteral("Observations")}}) {
            const FontSpec font{kArial, drawn};
            QCOMPARE(c.label.Caption(), c.caption);
            QCOMPARE(c.label.font().face, kArial);
            QCOMPARE(c.label.FontSize(), drawn);
            QVERIFY(!c.label.AutoSize());
            COMPARE_TWIPS(c.label.Width(), m_metrics->faces.lineWidth(font, c.caption));
            COMPARE_TWIPS(c.label.Top(), c.pane.Top() + 90 * E);
            COMPARE_TWIPS(c.label.Left(), (c.pane.Left() - c.label.Width()) / 2);
        }
    }

    // Right to left along the top: Réduire against Agrandir, 15 twips, Fin, 15 twips, the edge.
    void placesTheWindowButtons_data() { layoutRows(); }
    void placesTheWindowButtons()
    {
        const auto laidOut = layOutFromRow();
        const Form1& form = laidOut->form;
        const Window& w = form.window();
        QFETCH(float, echelle);
        const double E = echelle;
        const CommandButton& fin = form.CommandFin;
        const CommandButton& agrandir = form.CommandAgrandir;
        const CommandButton& reduire = form.CommandRéduire;

        const float fontSize = static_cast<float>(std::floor(30 * E) * 0.15);
        for (const CommandButton* b : {&fin, &agrandir, &reduire}) {
            QCOMPARE(b->FontSize(), fontSize);
            QCOMPARE(b->font().face, QStringLiteral("Webdings"));
            COMPARE_TWIPS(b->Width(), 144 * E);
            COMPARE_TWIPS(b->Height(), 135 * E);
        }
        COMPARE_TWIPS(w.ScaleWidth() - (fin.Left() + fin.Width()), 15);
        COMPARE_TWIPS(fin.Left() - (agrandir.Left() + agrandir.Width()), 15);
        COMPARE_TWIPS(agrandir.Left() - (reduire.Left() + reduire.Width()), 0);
        QCOMPARE(fin.Top(), 15.0f);
        QCOMPARE(agrandir.Top(), 30.0f);
        QCOMPARE(reduire.Top(), 30.0f);
    }

    void leavesTheStepButtonsAlone_data() { layoutRows(); }
    void leavesTheStepButtonsAlone()
    {
        const auto laidOut = layOutFromRow();
        Form1& form = laidOut->form;
        QCOMPARE(rectText(form.Picture1(1).Left(), form.Picture1(1).Top(), form.Picture1(1).Width(),
                          form.Picture1(1).Height()),
                 rectText(45, 4830, 180, 270));
        QCOMPARE(rectText(form.Picture1(0).Left(), form.Picture1(0).Top(), form.Picture1(0).Width(),
                          form.Picture1(0).Height()),
                 rectText(480, 4830, 180, 270));
        QVERIFY(form.Picture1(1).image().ops().empty());
        QVERIFY(form.Picture1(0).image().ops().empty());
    }

    // Narrower than the construction pane: under it. Wider: 90 twips from the right edge, unless
    // that would start it right of the pane, which it then starts under.
    void placesTheFigureView_data()
    {
        QTest::addColumn<TwipRect>("outer");
        QTest::addColumn<FrameMargins>("frame");
        QTest::addColumn<QString>("branch");

        QTest::newRow("narrower than the pane (tall title bar) starts at the pane's left")
            << TwipRect{0, 0, 9600, 7185} << FrameMargins{60, 1800, 60, 60}
            << QStringLiteral("narrower");
        QTest::newRow("wider, ending 90 from the right edge would start right of the pane")
            << TwipRect{0, 0, 9600, 7185} << FrameMargins{} << QStringLiteral("wider, under pane");
        QTest::newRow("wider, ends 90 from the right edge of the client area")
            << TwipRect{0, 0, 5600, 3785} << FrameMargins{} << QStringLiteral("wider, right");
    }
    void placesTheFigureView()
    {
        QFETCH(TwipRect, outer);
        QFETCH(FrameMargins, frame);
        QFETCH(QString, branch);

        Form1 form(*m_metrics, kScreen4by3);
        placeWindow(form, outer, frame);
        form.Form_Resize();
        const Control& figure = form.Figure;
        const PictureBox& hypo = form.PictHypo;
        const float rightAligned = form.window().ScaleWidth() - 90 - figure.Width();

        // The row must really take its branch.
        const QString taken = figure.Width() < hypo.Width() ? QStringLiteral("narrower")
                              : rightAligned > hypo.Left()  ? QStringLiteral("wider, under pane")
                                                            : QStringLiteral("wider, right");
        QCOMPARE(taken, branch);
        if (branch == u"wider, right")
            COMPARE_TWIPS(figure.Left(), rightAligned);
        else
            COMPARE_TWIPS(figure.Left(), hypo.Left());
    }

    // Far below the minimum no size passes both tests: the pass stops at the smallest size there
    // is and still lays everything out.
    void tinyClientAreaStillLaysOut_data()
    {
        QTest::addColumn<TwipRect>("outer");
        QTest::addColumn<FrameMargins>("frame");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("maximized to 40 x 20 pixels")
            << TwipRect{0, 0, 600, 300} << FrameMargins{} << true;
        QTest::newRow("frame that leaves no client area")
            << TwipRect{0, 0, 5600, 3785} << FrameMargins{2800, 3700, 2800, 100} << false;
    }
    void tinyClientAreaStillLaysOut()
    {
        QFETCH(TwipRect, outer);
        QFETCH(FrameMargins, frame);
        QFETCH(bool, maximized);

        LaidOutWindow laidOut(*m_metrics, kScreen4by3, outer, frame, maximized);
        const Form1& form = laidOut.form;
        QCOMPARE(form.layoutPasses(), 1);
        for (const FontSpec& f : m_metrics->asked)
            QVERIFY2(f.size >= kSmallestFontSize, qPrintable(QString::number(f.size)));
        const std::vector<float> sizes = m_metrics->sizesIn(kComicSans);
        QVERIFY(!sizes.empty());
        QCOMPARE(sizes.back(), kSmallestFontSize);
        QCOMPARE(form.PictHypo.FontSize(), kSmallestFontSize);
        QCOMPARE(form.Label1.FontSize(), kSmallestFontSize);
        QCOMPARE(printedText(form.PictHypo.image()), withoutCarriageReturns(constructionText()));
    }

    // While the window is minimized or start-up has not finished, a resize changes nothing at
    // all, however far the window is from what the layout would make of it.
    void skippedPassChangesNothing_data()
    {
        QTest::addColumn<bool>("minimized");
        QTest::newRow("minimized") << true;
        QTest::newRow("loading not finished") << false;
    }
    void skippedPassChangesNothing()
    {
        QFETCH(bool, minimized);
        Form1 form(*m_metrics, kScreen4by3);
        placeWindow(form, {0, 0, 12000, 8985});
        form.Form_Resize();
        placeWindow(form, {-900, 15000, 30000, 2000});
        if (minimized)
            form.window().setWindowState(kMinimized);
        else
            form.ChargementFini = 0;
        const int passes = form.layoutPasses();
        const QStringList before = describe(form);
        FormProbes probes(form);

        form.Form_Resize();
        form.window().setWidth(30000);
        form.window().setHeight(2000);

        QCOMPARE(form.layoutPasses(), passes);
        QCOMPARE(probes.total(), 0);
        QCOMPARE(describe(form), before);
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
