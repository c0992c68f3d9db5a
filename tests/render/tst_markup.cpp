// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The markup renderer, read back from the pane's recorded image: where lines break, what each
// code prints or draws, and where it leaves the cursor, to the twip.

#include "PaneFixture.h"

#include "render/MarkupRenderer.h"
#include "render/Single.h"
#include "render/qt/FaceLibrary.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using namespace fixture;

// Draws short marked-up texts with drawMarkup and compares what the pane recorded with operations
// worked out here by separate arithmetic. Each data function fills a table, and the slot of the
// same name draws one row of it on fresh panes. The expected result comes from a Pen, which adds
// up glyph widths as the text goes along, or from a string that layout builds out of the recorded
// glyphs. Even metrics give line breaks in round numbers; the real faces test sums down to the
// last float step. The metatype lets a pane kind be a column of those tables.
Q_DECLARE_METATYPE(MarkupPane)

namespace
{

// Ink and paper differ from each other and from the grey of the hat's side strokes, so a recorded
// operation shows which colour was used.
constexpr Colour kInk = RGB(0, 0, 128);
constexpr Colour kPaper = RGB(255, 255, 230);
constexpr Colour kLightGrey = RGB(192, 192, 192);

constexpr auto kConstruction = MarkupPane::Construction;
constexpr auto kObservation = MarkupPane::Observation;

const QString kComic = u"Comic Sans MS"_s;

// Goes into the row names where one case is run for both panes, so that the two rows can be told
// apart.
QString paneName(MarkupPane kind)
{
    return kind == kConstruction ? u"construction"_s : u"observation"_s;
}

// The height stays at 1440 while the width varies, since the width is what decides a break. With
// even metrics the longest case takes four lines, 60 + 4 x 200 = 860 twips, and so stays inside
// the pane.
std::unique_ptr<PictureBox> textPane(TextMetrics& metrics, float width, float points)
{
    auto pane = std::make_unique<PictureBox>(u"pane"_s, 0, 0, width, 1440, 1, metrics);
    pane->setFontName(kComic);
    pane->setFontSize(points);
    pane->setForeColor(kInk);
    pane->setBackColor(kPaper);
    return pane;
}

// The top of the first line on a cleared pane.
float topMargin(const PictureBox& pane)
{
    // Three tenths of a line in the pane's current font, so call it while the base font is set.
    // With the even metrics at 10 pt that is 0.3 x 200 = 60.
    return sng(0.3 * pane.TextHeight(u"|"_s));
}

// Plain glyphs printed one after another: each starts where the one before it ended.
struct Pen {
    const PictureBox& pane;
    float x;
    float y;

    QString print(const QString& s)
    {
        // Font and colour are read from the pane at this moment, which is after drawMarkup has run
        // in most uses. The comparison therefore also relies on drawMarkup having put the base
        // font and ForeColor back.
        const QString op = textOp(s, x, y, pane.font(), pane.ForeColor());
        // Rounded to a float after each glyph. Adding all the widths first and rounding once could
        // differ in the last bit, and the transcripts are compared exactly.
        x = sng(x + pane.TextWidth(s));
        return op;
    }
    // One operation for each character, because the renderer records its plain text glyph by
    // glyph, spaces included.
    QStringList printEach(const QString& s)
    {
        QStringList ops;
        for (QChar c : s)
            ops.append(print(QString(c)));
        return ops;
    }
};

// Leaves out the clear, the lines and the arcs, for tests that are about glyphs alone.
QStringList textOps(const PictureBox& pane)
{
    QStringList ops;
    for (const DrawOp& op : pane.image().ops()) {
        if (op.kind == DrawOp::Kind::Text)
            ops.append(describe(op));
    }
    return ops;
}

// Ignored is for texts with a widened sign, whose glyphs are meant to stand apart and would fill
// the string with x marks.
enum class Positions { Marked, Ignored };

// The text drawn, line by line: "ab|cd" is "ab" on the first line under the top margin and "cd"
// on the next, "ab||cd" leaves a line empty between them. A glyph that does not start where the
// glyph before it on its line ended shows its x first, "[x=150]"; one between lines, its top.
QString layout(const PictureBox& pane, TextMetrics& metrics,
               Positions positions = Positions::Marked)
{
    const float margin = topMargin(pane);
    const float lineHeight = pane.TextHeight(u"|"_s);
    std::map<int, QString> rows;
    std::map<int, float> ends;
    int last = 0;
    for (const DrawOp& op : pane.image().ops()) {
        if (op.kind != DrawOp::Kind::Text)
            continue;
        const double at = (op.y1 - margin) / lineHeight;
        const int row = static_cast<int>(std::lround(at));
        QString& s = rows[row];
        if (at != row)
            s += u"[y=%1]"_s.arg(number(op.y1));
        const auto end = ends.find(row);
        // The first glyph recorded on a row is expected at the left edge, so a line that starts
        // anywhere else is marked too.
        const float expectedX = end == ends.end() ? 0.0f : end->second;
        if (positions == Positions::Marked && op.x1 != expectedX)
            s += u"[x=%1]"_s.arg(number(op.x1));
        s += op.text;
        // Measured in the font the glyph was recorded with, not the pane's present one, so the end
        // is right for a smaller glyph as well.
        ends[row] = sng(op.x1 + metrics.lineWidth(op.font, op.text));
        last = std::max(last, row);
    }
    QStringList lines;
    // Indexing the map creates an empty string for a row without glyphs; that is what makes the
    // "||" of a skipped line and the leading bar of an empty first line.
    for (int row = 0; row <= last; ++row)
        lines.append(rows[row]);
    return lines.join(u'|');
}

} // namespace

// Holds the two sets of metrics that the panes are built on. As members they outlive the panes,
// which are local to each slot.
class TestMarkup : public QObject
{
    Q_OBJECT

    FaceLibrary m_faces;
    EvenMetrics m_even;

    // The default width keeps the texts of the tests that rely on it on one line, which lets those
    // tests follow a single Pen with a fixed y.
    std::unique_ptr<PictureBox> facePane(float width = 6285, float points = 12)
    {
        return textPane(m_faces, width, points);
    }
    // At 10 pt every character is 100 twips wide and every line 200 high.
    std::unique_ptr<PictureBox> evenPane(float width) { return textPane(m_even, width, 10); }

private slots:
    // Qt Test runs this before the other slots and skips them all if it fails, so missing faces
    // show up as one clear failure rather than as many wrong widths.
    void initTestCase() { QVERIFY2(m_faces.isComplete(), "the embedded faces did not load"); }

    // What a call does before the first character, and the empty text.
    void startOfText_data()
    {
        QTest::addColumn<MarkupPane>("kind");
        QTest::addColumn<bool>("reprise");
        QTest::addColumn<QString>("text");
        // Decides both what the image must hold before the new text and where that text starts: a
        // lone clear and the top margin, or the old operations and the old cursor.
        QTest::addColumn<bool>("clears");

        QTest::newRow("construction: empty text leaves a cleared pane at the top margin")
            << kConstruction << false << QString() << true;
        QTest::newRow("construction: a text starts at the top margin of a cleared pane")
            << kConstruction << false << u"ab"_s << true;
        QTest::newRow("observation, Reprise 0: empty text leaves a cleared pane at the top margin")
            << kObservation << false << QString() << true;
        QTest::newRow("observation, Reprise 0: a text starts at the top margin of a cleared pane")
            << kObservation << false << u"ab"_s << true;
        QTest::newRow("observation, Reprise: empty text changes nothing")
            << kObservation << true << QString() << false;
        QTest::newRow("observation, Reprise: a text goes on at the cursor, on the old image")
            << kObservation << true << u"ab"_s << false;
    }
    void startOfText()
    {
        QFETCH(MarkupPane, kind);
        QFETCH(bool, reprise);
        QFETCH(QString, text);
        QFETCH(bool, clears);

        auto pane = facePane();
        // What an earlier text left: a glyph, and the cursor in mid-line.
        pane->Cls();
        pane->setCurrentX(500);
        pane->setCurrentY(300);
        pane->Print(u"x"_s);
        // Taken after the old glyph is printed, so that a text that goes on must leave this list
        // untouched at the front of the new one.
        const QStringList before = transcript(pane->image());
        const float leftX = pane->CurrentX();
        const float leftY = pane->CurrentY();
        // Switched on so that the check at the end shows drawMarkup turning it off, for an empty
        // text as well.
        pane->setAutoRedraw(true);

        drawMarkup(*pane, text, kind, reprise);

        // A cleared image is expected to hold the clear alone: the operations recorded before it
        // are gone, not merely painted over.
        QStringList expected =
            clears ? QStringList{clearOp(kPaper, pane->ScaleWidth(), pane->ScaleHeight())} : before;
        Pen pen{*pane, clears ? 0.0f : leftX, clears ? topMargin(*pane) : leftY};
        expected += pen.printEach(text);
        QCOMPARE(transcript(pane->image()), expected);
        QCOMPARE(cursor(*pane), point(pen.x, pen.y));
        QVERIFY2(!pane->AutoRedraw(), "AutoRedraw left on");
        QCOMPARE(pane->FontSize(), 12.0f);
    }

    // Line breaking, in round numbers: 100 twips a character, lines 200 apart.
    void lineBreaks_data()
    {
        QTest::addColumn<MarkupPane>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("width");
        QTest::addColumn<QString>("expected");

        // Adds each case twice, once for each pane, since these rules are the same in both.
        const auto row = [](const char* name, const QString& text, float width,
                            const QString& expected) {
            for (MarkupPane kind : {kConstruction, kObservation}) {
                QTest::addRow("%s (%s)", name, qPrintable(paneName(kind)))
                    << kind << text << width << expected;
            }
        };
        // The word starts at 300 and is 200 wide, so it ends at 500. It has to pass the edge to
        // move; touching it is not enough.
        row("probe ends exactly at the edge: the word stays", u"ab cd"_s, 500, u"ab cd"_s);
        row("probe ends one twip beyond the edge: the word moves", u"ab cd"_s, 499, u"ab |cd"_s);
        row("a word that moves moves whole", u"ab cde"_s, 450, u"ab |cde"_s);
        row("a paragraph wraps over lines", u"ab cd ef gh"_s, 500, u"ab cd |ef gh"_s);
        // The space runs from 300 to 400, beyond the edge, yet does not break the line. The "d"
        // after it, ending at 500, does.
        row("space past the edge stays on the line", u"abc d"_s, 300, u"abc |d"_s);
        row("spaces past the edge all stay on the line", u"abc  d"_s, 300, u"abc  |d"_s);
        // The rest of the word is measured again before each character. At width 250, "abcd" needs
        // 400 and breaks even at x = 0, which leaves the first line empty; after "a" the rest
        // needs 100 + 300, after "b" 100 + 200, and both break again. Then "cd" ends at 200 and
        // stays together.
        row("word wider than the pane at the start of a line: a line each until the rest fits",
            u"abcd"_s, 250, u"|a|b|cd"_s);
        row("word wider than the pane after another word", u"x abcd"_s, 250, u"x |a|b|cd"_s);
        // From x = 200 the three characters "^bc" reach 500 and pass 450. Without the hat code
        // "bc" would end at 400 and stay.
        row("code characters count in the probe as the glyphs they are", u"a ^bc"_s, 450,
            u"a |bc"_s);
        row("carriage return before a word that fits ends the line", u"ab\rcd"_s, 400, u"ab|cd"_s);
        // The word after the return is still measured from the cursor behind "ab": 200 + 200 =
        // 400. That fits a width of 400, so the return alone ends the line. At 350 the word breaks
        // the line as well, and the two breaks add up.
        row("carriage return before a word that does not fit: the text goes on two lines lower",
            u"ab\rcd"_s, 350, u"ab||cd"_s);
    }
    void lineBreaks()
    {
        QFETCH(MarkupPane, kind);
        QFETCH(QString, text);
        QFETCH(float, width);
        QFETCH(QString, expected);

        auto pane = evenPane(width);
        drawMarkup(*pane, text, kind, false);
        // Positions are marked, so an expected string without marks also states that each line
        // starts at x = 0 and that its glyphs follow without a gap.
        QCOMPARE(layout(*pane, m_even), expected);
    }

    // The same edges with the real faces, whose widths are fractions of a twip: the pane is
    // made exactly as wide as the cursor plus the probe, as the renderer sums them.
    void wordAtTheEdge_data()
    {
        QTest::addColumn<MarkupPane>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("widened");
        QTest::addColumn<float>("beyond");
        QTest::addColumn<bool>("moves");

        const QString sentence = u"Soit ABCD un quadrilatère"_s;
        const QString word = u"quadrilatère"_s;
        for (MarkupPane kind : {kConstruction, kObservation}) {
            const QByteArray pane = paneName(kind).toUtf8();
            QTest::addRow("probe ends exactly at the edge (%s)", pane.constData())
                << kind << sentence << word << false << 0.0f << false;
            QTest::addRow("probe ends one twip beyond the edge (%s)", pane.constData())
                << kind << sentence << word << false << 1.0f << true;
            // The -1 is a sign for the test and not a distance: it asks for the next smaller float
            // as the width.
            QTest::addRow("probe ends one float step beyond the edge (%s)", pane.constData())
                << kind << sentence << word << false << -1.0f << true;
        }
        const QString equality = u"donc AB=DC"_s;
        QTest::newRow("word with = ends exactly at its widened width (observation)")
            << kObservation << equality << u"AB=DC"_s << true << 0.0f << false;
        QTest::newRow("word with = ends one twip beyond its widened width (observation)")
            << kObservation << equality << u"AB=DC"_s << true << 1.0f << true;
        // Just the first letter of the word is compared, so this row shows that the word is not
        // moved whole. A break at a later letter is the subject of equalsInAWord.
        QTest::newRow("construction: word with = is tested by its glyphs, not its widened width")
            << kConstruction << equality << u"AB=DC"_s << false << 0.0f << false;
    }
    // Draws the text twice: on a pane too wide to break, to learn where the word starts, then on
    // one whose width is derived from that start. The first letter must keep its place or move to
    // the start of the next line.
    void wordAtTheEdge()
    {
        QFETCH(MarkupPane, kind);
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(bool, widened);
        // Twips by which the word's end passes the edge; -1 for one float step.
        QFETCH(float, beyond);
        QFETCH(bool, moves);

        // Where the word starts when nothing is in its way.
        const qsizetype first = text.indexOf(word);
        auto wide = facePane(100000);
        drawMarkup(*wide, text, kind, false);
        // Operation 0 is the clear and each character before the word adds one operation, so the
        // word's first letter is at its text index plus one. "AB=DC" starts at index 5, operation
        // 6.
        const DrawOp& start = wide->image().ops().at(1 + first);
        QCOMPARE(start.text, word.left(1));
        const double extra = widened ? 2.16 * wide->TextWidth(u" "_s) : 0.0;
        // The extra is a double, so the whole sum is made in double and rounded once. The order
        // and the rounding matter: the edge has to be the very float the renderer compares with,
        // or the cases at the edge and one step beyond it would change places.
        const float edge = sng(extra + start.x1 + wide->TextWidth(word));

        // The closest width that is still too narrow. Between 2048 and 4096 twips, for instance,
        // neighbouring floats are 1/4096 of a twip apart, so a comparison with any slack would
        // miss it.
        const float width = beyond < 0 ? std::nextafter(edge, 0.0f) : sng(edge - beyond);
        auto pane = facePane(width);
        drawMarkup(*pane, text, kind, false);
        const DrawOp& drawn = pane->image().ops().at(1 + first);
        QCOMPARE(drawn.text, word.left(1));
        const float top = topMargin(*pane);
        const float next = sng(top + pane->TextHeight(u"|"_s));
        QCOMPARE(point(drawn.x1, drawn.y1), moves ? point(0, next) : point(start.x1, top));
    }

    // Where a word with a widened "=" breaks: by its glyphs in the construction pane, by the
    // width it takes once drawn (W + 2.16 S = 516 here) in the observation pane.
    void equalsInAWord_data()
    {
        QTest::addColumn<MarkupPane>("kind");
        QTest::addColumn<float>("width");
        QTest::addColumn<QString>("expected");

        // The "b" starts at 200 and the sign at 300, where its 100 + 216 twips take the cursor to
        // 616; "c" then ends at 716. Measured by glyphs, "b=c" ends at 500 and fits, so at 715
        // nothing breaks until "c" is reached.
        QTest::newRow("construction: the letter after the sign passes the edge and breaks")
            << kConstruction << 715.0f << u"a b==|c"_s;
        QTest::newRow("construction: the word ends exactly at the edge once drawn")
            << kConstruction << 716.0f << u"a b==c"_s;
        // Here the 216 extra twips are counted before "b" is drawn: 200 + 300 + 216 = 716, so at
        // 715 the whole word moves.
        QTest::newRow("observation: the widened word ends one twip beyond and moves whole")
            << kObservation << 715.0f << u"a |b==c"_s;
        QTest::newRow("observation: the widened word ends exactly at the edge")
            << kObservation << 716.0f << u"a b==c"_s;
    }
    void equalsInAWord()
    {
        QFETCH(MarkupPane, kind);
        QFETCH(float, width);
        QFETCH(QString, expected);

        auto pane = evenPane(width);
        drawMarkup(*pane, u"a b=c"_s, kind, false);
        // Both glyphs of the sign appear in the string, hence "==" for a single "=" in the text.
        QCOMPARE(layout(*pane, m_even, Positions::Ignored), expected);
    }

    // Codes that print a glyph of their own or nothing, and leave the next glyph in place.
    void printedText_data()
    {
        QTest::addColumn<MarkupPane>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("full stop before a digit prints a comma")
            << kConstruction << u"3.5"_s << u"3,5"_s;
        QTest::newRow("full stop before 0 and before 9 prints a comma")
            << kObservation << u"x.0 y.9"_s << u"x,0 y,9"_s;
        // The slash and the colon are the neighbours of 0 and 9 in the character set, so a digit
        // range one too wide at either end would show here.
        QTest::newRow("full stop before the characters either side of the digits")
            << kConstruction << u"a./ b.:"_s << u"a./ b.:"_s;
        QTest::newRow("full stop before a letter") << kConstruction << u"A.B"_s << u"A.B"_s;
        QTest::newRow("full stop at the end of the text") << kObservation << u"fin."_s << u"fin."_s;
        // The first stop is followed by another stop and stays; the second is followed by 5 and
        // becomes a comma.
        QTest::newRow("two full stops before a digit") << kConstruction << u"3..5"_s << u"3.,5"_s;
        QTest::newRow("single slash") << kConstruction << u"a/b"_s << u"a/b"_s;
        QTest::newRow("slash at the end of the text") << kObservation << u"a/"_s << u"a/"_s;
        QTest::newRow("underscore at the end of the text prints nothing")
            << kConstruction << u"a_"_s << u"a"_s;
        // The hat itself is not text and does not show in the string. What the row proves is that
        // "b" stands at x = 100, right behind "a", or it would carry a mark.
        QTest::newRow("the letter under a hat prints where it would without it")
            << kConstruction << u"a^b"_s << u"ab"_s;
        QTest::newRow("the letter under an arc prints where it would without it")
            << kObservation << u"a~b"_s << u"ab"_s;
        QTest::newRow("hat at the end of the text prints nothing")
            << kConstruction << u"a^"_s << u"a"_s;
        QTest::newRow("arc at the end of the text prints nothing")
            << kConstruction << u"a~"_s << u"a"_s;
        // The counterpart of slantedGreater: the observation pane draws this sign with strokes and
        // prints no glyph.
        QTest::newRow("construction pane: greater-than prints as itself")
            << kConstruction << u"a>b"_s << u"a>b"_s;
    }
    void printedText()
    {
        QFETCH(MarkupPane, kind);
        QFETCH(QString, text);
        QFETCH(QString, expected);

        auto pane = evenPane(5000);
        drawMarkup(*pane, text, kind, false);
        QCOMPARE(layout(*pane, m_even), expected);
    }

    void parallelSign_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");

        QTest::newRow("two slashes make a parallel sign") << u"A//B"_s << u"B"_s;
        // Slashes are paired from the left, so the odd one out comes after the sign.
        QTest::newRow("three slashes: a parallel sign, then a plain slash")
            << u"A///B"_s << u"/B"_s;
        QTest::newRow("parallel sign at the end of the text") << u"A//"_s << QString();
    }
    void parallelSign()
    {
        QFETCH(QString, text);
        QFETCH(QString, after);

        auto pane = facePane();
        drawMarkup(*pane, text, kConstruction, false);

        const float s = pane->TextWidth(u" "_s);
        const float slash = pane->TextWidth(u"/"_s);
        // Follows the renderer step by step, rounding after each. With all widths at 100 and "A"
        // ending at 100, the strokes would start at 200 and 255 and the next glyph at 455.
        Pen pen{*pane, 0, topMargin(*pane)};
        QStringList expected{pen.print(u"A"_s)};
        const float x = pen.x;
        pen.x = sng(x + s);
        expected << pen.print(u"/"_s);
        // The second stroke starts 0.45 S before the end of the first.
        pen.x = sng(pen.x - 0.45 * s);
        expected << pen.print(u"/"_s);
        pen.x = sng(pen.x + s);
        // Checks the steps above against the closed formula. It needs a tolerance because the
        // steps round to a float several times; the comparison with the recorded glyphs has none.
        QVERIFY(std::abs(pen.x - (x + 2.0 * slash + 1.55 * s)) < 0.01);
        expected += pen.printEach(after);
        QCOMPARE(textOps(*pane), expected);
        QCOMPARE(cursor(*pane), point(pen.x, pen.y));
    }

    void degreeSign()
    {
        auto pane = facePane();
        drawMarkup(*pane, u"90°C"_s, kObservation, false);

        Pen pen{*pane, 0, topMargin(*pane)};
        QStringList expected = pen.printEach(u"90"_s);
        // The gap goes before the degree sign and none follows it, so "C" starts right where the
        // sign ends.
        pen.x = sng(pen.x + 0.45 * pane->TextWidth(u" "_s));
        expected += pen.printEach(u"°C"_s);
        QCOMPARE(textOps(*pane), expected);
    }

    // Two "=" glyphs D = 0.72 S apart, and D more after: W("=") + 3 D in all.
    void widenedEquals_data()
    {
        QTest::addColumn<MarkupPane>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        QTest::newRow("equals sign (construction)")
            << kConstruction << u"a=b"_s << u"a"_s << u"b"_s;
        QTest::newRow("equals sign (observation)") << kObservation << u"a=b"_s << u"a"_s << u"b"_s;
        // The same two characters become three strokes in the observation pane; see
        // slantedGreater.
        QTest::newRow("construction: >= is a plain > and a widened =")
            << kConstruction << u"a>=b"_s << u"a>"_s << u"b"_s;
        QTest::newRow("equals sign at the end of the text")
            << kObservation << u"a="_s << u"a"_s << QString();
    }
    void widenedEquals()
    {
        QFETCH(MarkupPane, kind);
        QFETCH(QString, text);
        QFETCH(QString, before);
        QFETCH(QString, after);

        auto pane = facePane();
        drawMarkup(*pane, text, kind, false);

        const float s = pane->TextWidth(u" "_s);
        // Rounded before it is used, then added three times. Adding 0.72 S unrounded could end on
        // a different float.
        const float d = sng(0.72 * s);
        Pen pen{*pane, 0, topMargin(*pane)};
        QStringList expected = pen.printEach(before);
        const float x = pen.x;
        const float x0 = sng(x + d);
        pen.x = x0;
        expected << pen.print(u"="_s);
        // Counted from the start of the first glyph, not from its end, so the two overlap where
        // the glyph is wider than D. With widths of 100 and x = 100 they start at 172 and 244, and
        // the next character at 416.
        pen.x = sng(x0 + d);
        expected << pen.print(u"="_s);
        pen.x = sng(pen.x + d);
        QVERIFY(std::abs(pen.x - (x + pane->TextWidth(u"="_s) + 2.16 * s)) < 0.01);
        expected += pen.printEach(after);
        QCOMPARE(textOps(*pane), expected);
        QCOMPARE(cursor(*pane), point(pen.x, pen.y));
    }

    void subscript_data()
    {
        QTest::addColumn<float>("base");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lowered");
        QTest::addColumn<float>("small");

        QTest::newRow("at 8.25 pt a subscript is 9 x 0.75 = 6.75 pt")
            << 8.25f << u"A_1B"_s << u"1"_s << 6.75f;
        // The factor 0.75 does not apply to the pane's own size, which would give 7.5 pt here, but
        // to the larger size named in the row.
        QTest::newRow("at 10 pt a subscript is 12 x 0.75 = 9 pt")
            << 10.0f << u"A_1B"_s << u"1"_s << 9.0f;
        QTest::newRow("at 12.5 pt a subscript is 15 x 0.75 = 11.25 pt")
            << 12.5f << u"A_1B"_s << u"1"_s << 11.25f;
        // The first underscore is the code and the second is the character it lowers.
        QTest::newRow("two underscores print one small lowered underscore")
            << 8.25f << u"A__B"_s << u"_"_s << 6.75f;
        QTest::newRow("a subscript below the smallest size is drawn at it")
            << 0.75f << u"A_1B"_s << u"1"_s << kSmallestFontSize;
    }
    void subscript()
    {
        QFETCH(float, base);
        QFETCH(QString, text);
        QFETCH(QString, lowered);
        QFETCH(float, small);

        auto pane = facePane(6285, base);
        const float h = pane->TextHeight(u"|"_s);
        const float top = topMargin(*pane);
        drawMarkup(*pane, text, kConstruction, false);

        const FontSpec baseFont{kComic, base};
        const FontSpec smallFont{kComic, small};
        const float a = pane->TextWidth(u"A"_s);
        // The pane measures in its base font, so the width of the small glyph has to be asked of
        // the faces directly.
        const float afterSub = sng(a + m_faces.lineWidth(smallFont, lowered));
        const QStringList expected{
            textOp(u"A"_s, 0, top, baseFont, kInk),
            textOp(lowered, a, sng(top + 0.3 * h), smallFont, kInk),
            textOp(u"B"_s, afterSub, top, baseFont, kInk),
        };
        QCOMPARE(textOps(*pane), expected);
        QCOMPARE(pane->FontSize(), base);
    }

    // Six strokes over the next character: two in ForeColor from its middle, H/4 above the
    // line, and a light grey copy of each a pixel to either side.
    void angleHat_data()
    {
        QTest::addColumn<MarkupPane>("kind");
        QTest::addColumn<QString>("under");

        QTest::newRow("hat over a letter (construction)") << kConstruction << u"m"_s;
        QTest::newRow("hat over a letter (observation)") << kObservation << u"B"_s;
        // With nothing under the hat the width is 0, so the strokes have no sideways reach and
        // start at the cursor itself.
        QTest::newRow("hat as the last character: vertical strokes H/3 long")
            << kConstruction << QString();
    }
    void angleHat()
    {
        QFETCH(MarkupPane, kind);
        QFETCH(QString, under);

        auto pane = facePane();
        drawMarkup(*pane, u"a^"_s + under, kind, false);

        const float h = pane->TextHeight(u"|"_s);
        Pen pen{*pane, 0, topMargin(*pane)};
        QStringList expected{pen.print(u"a"_s)};
        const float e = pane->TextWidth(under);
        const float m = sng(pen.x + e / 2.0);
        const float t = sng(pen.y - h / 4.0);
        const float dx = sng(1.25 * e);
        const float dy = sng(h / 3.0);
        const auto stroke = [&](float from, float by, Colour c) {
            return lineOp(from, t, sng(from + by), sng(t + dy), c);
        };
        const float right = sng(m + 15.0);
        const float left = sng(m - 15.0);
        // The order is part of the test: the four grey strokes come first, so the two in ink lie
        // on top where they cross.
        expected << stroke(right, -dx, kLightGrey) << stroke(right, dx, kLightGrey)
                 << stroke(left, -dx, kLightGrey) << stroke(left, dx, kLightGrey)
                 << stroke(m, -dx, kInk) << stroke(m, dx, kInk);
        expected += pen.printEach(under);
        // Passing false leaves the opening clear out of the transcript, so the list starts with
        // the first glyph.
        QCOMPARE(transcript(pane->image(), false), expected);
        QCOMPARE(cursor(*pane), point(pen.x, pen.y));
    }

    // An arch from 30 to 150 degrees, centred at the left edge of the next character.
    void arcSign_data()
    {
        QTest::addColumn<QString>("under");

        QTest::newRow("arc over a letter") << u"AB"_s;
        QTest::newRow("arc as the last character: radius 0") << QString();
    }
    void arcSign()
    {
        QFETCH(QString, under);

        auto pane = facePane();
        drawMarkup(*pane, u"a~"_s + under, kObservation, false);

        Pen pen{*pane, 0, topMargin(*pane)};
        QStringList expected{pen.print(u"a"_s)};
        const float cy = sng(pen.y + 0.39 * pane->TextHeight(u"a"_s));
        // The radius is the width of the next character alone, hence left(1) of "AB"; at the end
        // of the text that is an empty string and the radius is 0. The angles are in radians and
        // have to match as these rounded floats, not as exact fractions of pi.
        expected << arcOp(pen.x, cy, pane->TextWidth(under.left(1)), 0.5235f, 2.618f, kInk);
        expected += pen.printEach(under);
        QCOMPARE(transcript(pane->image(), false), expected);
        QCOMPARE(cursor(*pane), point(pen.x, pen.y));
    }

    // In the observation pane ">" is two strokes W("_") wide from half a letter in, and ">="
    // adds a third under the lower one; neither glyph is printed.
    void slantedGreater_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("orEqual");
        QTest::addColumn<QString>("after");

        QTest::newRow("greater-than sign") << u"a>b"_s << false << u"b"_s;
        QTest::newRow("greater-than-or-equal sign consumes the =") << u"a>=b"_s << true << u"b"_s;
        QTest::newRow("greater-than at the end of the text") << u"a>"_s << false << QString();
        QTest::newRow("greater-than-or-equal at the end of the text")
            << u"a>="_s << true << QString();
    }
    void slantedGreater()
    {
        QFETCH(QString, text);
        QFETCH(bool, orEqual);
        QFETCH(QString, after);

        auto pane = facePane();
        drawMarkup(*pane, text, kObservation, false);

        const float h = pane->TextHeight(u"|"_s);
        const float a = pane->TextWidth(u"a"_s);
        const float u = pane->TextWidth(u"_"_s);
        Pen pen{*pane, 0, topMargin(*pane)};
        QStringList expected{pen.print(u"a"_s)};
        const float y = pen.y;
        // With widths of 100, a line of 200 and the cursor at (100, 60), the upper stroke runs
        // from (150, 110) to (250, 160) and the lower one back to (150, 210).
        const float x1 = sng(pen.x + a / 2.0);
        const float quarter = sng(h / 4.0);
        const float tipX = sng(x1 + u);
        const float tipY = sng(sng(y + h / 4.0) + quarter); // y + H/2
        const float footY = sng(tipY + quarter);            // y + 3H/4
        expected << lineOp(x1, sng(y + h / 4.0), tipX, tipY, kInk)
                 << lineOp(tipX, tipY, sng(tipX - u), footY, kInk);
        if (orEqual) {
            // The bar is parallel to the lower stroke, a sixth of a line further down. With the
            // same numbers it runs from about (150, 243.3) to (250, 193.3).
            const float barY = sng(footY + h / 6.0); // y + 11H/12
            expected << lineOp(x1, barY, tipX, sng(barY - quarter), kInk);
        }
        // One W("a") of space follows the tip, so in the same example the next character starts at
        // 350. The cast keeps the sum in double until the one rounding at the end.
        pen.x = sng(static_cast<double>(x1) + u + a);
        expected += pen.printEach(after);
        QCOMPARE(transcript(pane->image(), false), expected);
        QCOMPARE(cursor(*pane), point(pen.x, pen.y));
    }

    // Texts drawn one after another into the observation pane, as the stepping does.
    void reprise_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("reprise");
        QTest::addColumn<float>("width");
        QTest::addColumn<QString>("expected");

        QTest::newRow("Reprise goes on on the line where the last text ended")
            << u"ab"_s << u"cd"_s << true << 5000.0f << u"abcd"_s;
        QTest::newRow("after Reprise a text that begins with a carriage return starts a new line")
            << u"ab"_s << u"\rcd"_s << true << 5000.0f << u"ab|cd"_s;
        // The first text ends at 500 and the space takes the cursor to 600. "ef" would end at 800
        // and moves, just as it would in one text.
        QTest::newRow("texts split across calls wrap as one paragraph")
            << u"ab cd"_s << u" ef"_s << true << 600.0f << u"ab cd |ef"_s;
        // The cursor stands at 600 when the second call begins, and 600 + 300 passes 700.
        QTest::newRow("a word after the call boundary breaks by the cursor")
            << u"ab cd "_s << u"efg"_s << true << 700.0f << u"ab cd |efg"_s;
        QTest::newRow("Reprise 0 starts again on a cleared pane")
            << u"ab cd"_s << u"ef"_s << false << 5000.0f << u"ef"_s;
    }
    void reprise()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, reprise);
        QFETCH(float, width);
        QFETCH(QString, expected);

        auto pane = evenPane(width);
        // The first text is drawn without Reprise, so each row begins on a cleared pane; the flag
        // under test belongs to the second call.
        drawMarkup(*pane, first, kObservation, false);
        drawMarkup(*pane, second, kObservation, reprise);
        QCOMPARE(layout(*pane, m_even), expected);
    }
};

// The application object is made before the test object, so it already exists when m_faces is
// constructed.
QTEST_MAIN(TestMarkup)
#include "tst_markup.moc"
