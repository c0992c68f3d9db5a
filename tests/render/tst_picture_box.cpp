// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pane's own operations that the markup renderer builds on: printing and the cursor, lines,
// clearing, and measuring text.

#include "PaneFixture.h"

#include "render/qt/FaceLibrary.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace fixture;

namespace
{

// Calls the pane's operations directly and compares the list of drawing operations its image
// holds, and the cursor afterwards, with expected values written out by the fixture's helpers.
// Tests of drawing take a new pane from evenPane(), whose round character sizes let positions be
// worked out by hand; tests of measuring use the embedded faces. No pane is shared between tests,
// so operations and cursor start afresh, while the two sources of metrics live as long as the test
// object.
constexpr Colour kInk = RGB(0, 0, 128);
constexpr Colour kPaper = RGB(255, 255, 230);
// Differs from kInk, the pane's ForeColor, so that a colour given in a call can be told from the
// one used when none is given.
constexpr Colour kLightGrey = RGB(192, 192, 192);

const QString kComic = u"Comic Sans MS"_s;
// Must name the font evenPane() sets, since the expected text operations carry it. It is built
// from kComic, so it has to stay below it.
const FontSpec kTenPoints{kComic, 10};

// Which of the pane's four line calls a row of line_data() makes; all of them get the same numbers
// and differ in how they read them.
enum class LineCall { Absolute, Step, FromCursor, FromCursorStep };

} // namespace

// Stands outside the unnamed namespace because the macro specializes a template of Qt's.
Q_DECLARE_METATYPE(LineCall)
Q_DECLARE_METATYPE(std::optional<Colour>)

class TestPictureBox : public QObject
{
    Q_OBJECT

    FaceLibrary m_faces;
    EvenMetrics m_even;

    // At 10 pt every character is 100 twips wide and every line 200 high.
    std::unique_ptr<PictureBox> evenPane()
    {
        // clsClearsToBackColorAndResetsTheCursor() expects this width and height in its clear
        // operation, so the two change together.
        auto pane = std::make_unique<PictureBox>(u"pane"_s, 0, 0, 6000, 1500, 1, m_even);
        pane->setFontName(kComic);
        pane->setFontSize(10);
        pane->setForeColor(kInk);
        pane->setBackColor(kPaper);
        return pane;
    }

private slots:
    // Qt Test runs this first and, if it fails, runs none of the tests: widths measured without
    // the faces would mean nothing.
    void initTestCase() { QVERIFY2(m_faces.isComplete(), "the embedded faces did not load"); }

    // Print with a semicolon, from the cursor at (300, 50).
    void print_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ops");
        QTest::addColumn<QString>("cursorAfter");

        // Each row expects evenPane()'s own font and colour, so only the text and its place vary.
        const auto text = [](const QString& s, float x, float y) {
            return textOp(s, x, y, kTenPoints, kInk);
        };
        // Two characters of 100 twips take CurrentX from 300 to 500.
        QTest::newRow("a text moves CurrentX past it and keeps CurrentY")
            << u"ab"_s << QStringList{text(u"ab"_s, 300, 50)} << point(500, 50);
        // The next line starts at x = 0, not at the 300 where printing began, and one line height
        // lower, at 50 + 200 = 250.
        QTest::newRow("after a carriage return the text goes on at the start of the next line")
            << u"ab\rcd"_s << QStringList{text(u"ab"_s, 300, 50), text(u"cd"_s, 0, 250)}
            << point(200, 250);
        QTest::newRow("a carriage return at the end leaves the cursor at the next line's start")
            << u"ab\r"_s << QStringList{text(u"ab"_s, 300, 50)} << point(0, 250);
        // Each carriage return moves down by 200, so "b" lands at 50 + 400 = 450. The empty line
        // between adds no operation.
        QTest::newRow("two carriage returns leave an empty line")
            << u"a\r\rb"_s << QStringList{text(u"a"_s, 300, 50), text(u"b"_s, 0, 450)}
            << point(100, 450);
        QTest::newRow("a carriage return alone draws nothing")
            << u"\r"_s << QStringList{} << point(0, 250);
        // An empty text is not the same as Print() with no argument, which does go to the next
        // line.
        QTest::newRow("an empty text draws nothing and moves nothing")
            << QString() << QStringList{} << point(300, 50);
    }
    void print()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, ops);
        QFETCH(QString, cursorAfter);

        auto pane = evenPane();
        pane->setCurrentX(300);
        pane->setCurrentY(50);
        pane->Print(text);
        QCOMPARE(transcript(pane->image()), ops);
        QCOMPARE(cursor(*pane), cursorAfter);
    }

    void barePrintGoesToTheNextLine()
    {
        auto pane = evenPane();
        pane->setCurrentX(300);
        pane->setCurrentY(50);
        // The same move as printing a lone carriage return: x back to 0, y from 50 to 250, and no
        // operation recorded.
        pane->Print();
        QCOMPARE(transcript(pane->image()), QStringList{});
        QCOMPARE(cursor(*pane), point(0, 250));
    }

    // The cursor stands at (100, 200); the call names the point (1000, 500) and (300, -40).
    void line_data()
    {
        QTest::addColumn<LineCall>("call");
        QTest::addColumn<std::optional<Colour>>("colour");
        QTest::addColumn<QString>("expected");

        // An empty optional stands for a call with no colour, which falls back to ForeColor. Its
        // type is written out because Qt Test checks each value against the type of its column.
        // The end point at y = -40 lies above the pane and is still recorded as given.
        QTest::newRow("Line between two given points, in ForeColor")
            << LineCall::Absolute << std::optional<Colour>{}
            << lineOp(1000, 500, 300, -40, kInk, 2);
        QTest::newRow("Line between two given points, in a given colour")
            << LineCall::Absolute << std::optional<Colour>{kLightGrey}
            << lineOp(1000, 500, 300, -40, kLightGrey, 2);
        // The end is (1000 + 300, 500 - 40) = (1300, 460).
        QTest::newRow("Line Step: the second point is an offset from the first")
            << LineCall::Step << std::optional<Colour>{kLightGrey}
            << lineOp(1000, 500, 1300, 460, kLightGrey, 2);
        QTest::newRow("Line from the cursor to a given point")
            << LineCall::FromCursor << std::optional<Colour>{}
            << lineOp(100, 200, 300, -40, kInk, 2);
        // Both points depend on the cursor: the line starts at (100, 200) and ends at (100 + 300,
        // 200 - 40) = (400, 160).
        QTest::newRow("Line Step from the cursor")
            << LineCall::FromCursorStep << std::optional<Colour>{}
            << lineOp(100, 200, 400, 160, kInk, 2);
    }
    void line()
    {
        QFETCH(LineCall, call);
        QFETCH(std::optional<Colour>, colour);
        QFETCH(QString, expected);

        auto pane = evenPane();
        // The width that the expected operations carry as their last number.
        pane->setDrawWidth(2);
        // Set for every row, also for the calls that name both points: a start wrongly taken from
        // the cursor would then show in the operation.
        pane->setCurrentX(100);
        pane->setCurrentY(200);
        switch (call) {
        case LineCall::Absolute:
            pane->Line(1000, 500, 300, -40, colour);
            break;
        case LineCall::Step:
            pane->LineStep(1000, 500, 300, -40, colour);
            break;
        case LineCall::FromCursor:
            pane->LineTo(300, -40, colour);
            break;
        case LineCall::FromCursorStep:
            pane->LineToStep(300, -40, colour);
            break;
        }
        QCOMPARE(transcript(pane->image()), QStringList{expected});
        // There is an operation to take, as the comparison above leaves the test unless the image
        // holds exactly one. Whatever the call, the cursor must end at the line's second point.
        const DrawOp& drawn = pane->image().ops().back();
        QCOMPARE(cursor(*pane), point(drawn.x2, drawn.y2));
    }

    void circleDrawsAnArc()
    {
        auto pane = evenPane();
        // Circle takes the colour before the two angles, arcOp after them.
        pane->Circle(400, 300, 120, kLightGrey, 0.5235f, 2.618f);
        QCOMPARE(transcript(pane->image()),
                 QStringList{arcOp(400, 300, 120, 0.5235f, 2.618f, kLightGrey)});
    }

    void clsClearsToBackColorAndResetsTheCursor()
    {
        auto pane = evenPane();
        pane->Print(u"ab"_s);
        pane->Line(0, 0, 500, 500);
        // Moved away from the origin on purpose, or the return to (0, 0) could not be seen.
        pane->setCurrentX(700);
        pane->setCurrentY(300);
        pane->Cls();
        // The clear is the only operation left: Cls drops the text and the line from the image
        // instead of adding a clear after them.
        QCOMPARE(transcript(pane->image()), QStringList{clearOp(kPaper, 6000, 1500)});
        QCOMPARE(cursor(*pane), point(0, 0));
    }

    // Measured with the real faces, where every glyph has its own width.
    void textWidth_data()
    {
        QTest::addColumn<QString>("text");
        // The pieces of the text between its carriage returns, empty ones left out as they add no
        // width.
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("one line") << u"Soit ABCD"_s << QStringList{u"Soit ABCD"_s};
        QTest::newRow("carriage return: the second line is the widest")
            << u"AB\rquadrilatère"_s << QStringList{u"AB"_s, u"quadrilatère"_s};
        QTest::newRow("carriage return: the first line is the widest")
            << u"quadrilatère\rAB"_s << QStringList{u"quadrilatère"_s, u"AB"_s};
        QTest::newRow("carriage return at the start") << u"\rmilieu"_s << QStringList{u"milieu"_s};
        QTest::newRow("carriage return at the end") << u"milieu\r"_s << QStringList{u"milieu"_s};
        // With no piece the expected width stays at 0.
        QTest::newRow("a carriage return alone has no width") << u"\r"_s << QStringList{};
    }
    void textWidth()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);

        PictureBox pane(u"pane"_s, 0, 0, 6000, 1500, 1, m_faces);
        pane.setFontName(kComic);
        pane.setFontSize(12);
        float widest = 0;
        // The expected width comes from TextWidth itself, one line at a time, so this checks that
        // the widest line counts and not how wide the glyphs are.
        for (const QString& line : lines)
            widest = std::max(widest, pane.TextWidth(line));
        QCOMPARE(number(pane.TextWidth(text)), number(widest));
    }

    void textHeightIsOneLineForAnyOneLineText()
    {
        PictureBox pane(u"pane"_s, 0, 0, 6000, 1500, 1, m_faces);
        pane.setFontName(kComic);
        pane.setFontSize(12);
        const float line = pane.TextHeight(u"|"_s);
        // Without this, heights that were all zero would pass the comparisons below.
        QVERIFY(line > 0);
        QCOMPARE(number(pane.TextHeight(u"a"_s)), number(line));
        // A capital with an accent, a lone small letter and a bar reach different heights, yet the
        // height is that of the line and not of the glyphs.
        QCOMPARE(number(pane.TextHeight(u"Égal"_s)), number(line));
    }

    void fontSize_data()
    {
        QTest::addColumn<float>("set");
        QTest::addColumn<float>("inForce");

        // Sizes with a fraction are not rounded to whole or half points.
        QTest::newRow("a size is kept as set") << 8.25f << 8.25f;
        QTest::newRow("a subscript's size is not rounded") << 6.75f << 6.75f;
        QTest::newRow("the smallest size") << 0.75f << 0.75f;
        // 0.75 is the lower bound: the row above sets it and keeps it, while 0.5 and 0 both come
        // out as 0.75.
        QTest::newRow("below the smallest size it is raised to it") << 0.5f << 0.75f;
        QTest::newRow("zero is raised to the smallest size") << 0.0f << 0.75f;
    }
    void fontSize()
    {
        QFETCH(float, set);
        QFETCH(float, inForce);

        auto pane = evenPane();
        pane->setFontSize(set);
        QCOMPARE(pane->FontSize(), inForce);
        // The size is read in two ways, from FontSize() and from the font itself, and a raised
        // size has to show in both.
        QCOMPARE(pane->font().size, inForce);
    }

    void scaleSizeIsTheSizeWithoutABorder()
    {
        auto pane = evenPane();
        // With no border nothing is taken off, so the inner size equals the width and height set
        // below. Both differ from the 6000 by 1500 the pane starts with.
        pane->setBorderStyle(0);
        pane->setWidth(6285.5f);
        pane->setHeight(1050.25f);
        QCOMPARE(point(pane->ScaleWidth(), pane->ScaleHeight()), point(6285.5f, 1050.25f));
    }
};

// Makes the application object before the test object, so it is already there when the member
// m_faces is built.
QTEST_MAIN(TestPictureBox)
#include "tst_picture_box.moc"
