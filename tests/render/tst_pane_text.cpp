// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pane's text read back from its drawing: what is heard is what was drawn, line by line,
// with each character's box.

#include "PaneFixture.h"

#include "render/MarkupRenderer.h"
#include "render/PaneText.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace fixture;

// Draws short markup on a pane with even metrics, then checks that the PaneText built from the
// pane's image gives back the text, its lines, the boxes of characters and the moves of a reading
// position. Drawn does the drawing and the reading in its constructor, so a test starts from a
// finished PaneText. The tests of boxes and moves share "un deux trois", 13 characters: "un deux "
// holds offsets 0 to 7, "trois" 8 to 12, and 13 is the end of the text.
Q_DECLARE_METATYPE(PaneText::Move)

namespace
{

// At 10 pt every character is 100 twips wide and every line 200 high; 1000 twips hold ten.
struct Drawn {
    explicit Drawn(const QString& markup) : pane(u"pane"_s, 0, 0, 1000, 1500, 1, metrics)
    {
        pane.setFontName(u"Comic Sans MS"_s);
        pane.setFontSize(10);
        drawMarkup(pane, markup, MarkupPane::Observation, false);
        // Read only once the markup is drawn, and with the metrics the pane was drawn with, as the
        // expected boxes are counted in those widths and heights.
        text = PaneText(pane.image(), metrics);
    }

    QStringList lines() const
    {
        QStringList out;
        // A line's end is exclusive, and the space or line feed that ends the line counts as part
        // of it: "un deux " runs from 0 to 8.
        for (const PaneText::Line& line : text.lines())
            out.append(text.text().mid(line.start, line.end - line.start));
        return out;
    }

    // Declared before pane, whose initializer uses it: members are built in the order of their
    // declaration.
    EvenMetrics metrics;
    PictureBox pane;
    PaneText text;
};

} // namespace

class TestPaneText : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatWasDrawn_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one line") << u"un deux"_s << u"un deux"_s << QStringList{u"un deux"_s};
        // 13 characters need 1300 twips and the pane has 1000, so the line breaks at the last
        // space that fits, offset 7.
        QTest::newRow("broken at a space, which stays on the first line")
            << u"un deux trois"_s << u"un deux trois"_s << QStringList{u"un deux "_s, u"trois"_s};
        QTest::newRow("a carriage return reads as a line feed")
            << u"un\rdeux"_s << u"un\ndeux"_s << QStringList{u"un\n"_s, u"deux"_s};
        QTest::newRow("a full stop before a digit is heard as the comma drawn")
            << u"x vaut 3.5"_s << u"x vaut 3,5"_s << QStringList{u"x vaut 3,5"_s};
        QTest::newRow("a subscript stays on its line")
            << u"A_1B C"_s << u"A1B C"_s << QStringList{u"A1B C"_s};
        QTest::newRow("a hat draws no character")
            << u"^AB C"_s << u"AB C"_s << QStringList{u"AB C"_s};
        // The line left empty before it has nothing drawn, so nothing to read.
        QTest::newRow("a word wider than the pane, split where it was drawn")
            << u"abcdefghijk"_s << u"a\nbcdefghijk"_s << QStringList{u"a\n"_s, u"bcdefghijk"_s};
        // No text gives no line at all, rather than one empty line.
        QTest::newRow("nothing drawn") << QString() << QString() << QStringList{};
    }

    void readsWhatWasDrawn()
    {
        QFETCH(QString, markup);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        const Drawn drawn(markup);
        QCOMPARE(drawn.text.text(), text);
        // Checked apart from the text, since a break at the wrong place would leave the text the
        // same.
        QCOMPARE(drawn.lines(), lines);
    }

    void aPaneContinuedAcrossCallsReadsAsOneParagraph()
    {
        Drawn drawn(u"un deux "_s);
        drawMarkup(drawn.pane, u"trois"_s, MarkupPane::Observation, true);
        drawMarkup(drawn.pane, u"\rquatre"_s, MarkupPane::Observation, true);
        // Built anew after the last call: drawn.text was built when only "un deux " had been
        // drawn. The three lines are "un deux ", "trois" with its line feed, and "quatre".
        const PaneText text(drawn.pane.image(), drawn.metrics);
        QCOMPARE(text.text(), u"un deux trois\nquatre"_s);
        QCOMPARE(text.lines().size(), size_t(3));
    }

    void charactersHaveTheBoxesTheyWereDrawnIn_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QRectF>("box");
        // The text starts 0.3 of a line down.
        QTest::newRow("first character") << 0 << QRectF(0, 60, 100, 200);
        QTest::newRow("d of deux") << 3 << QRectF(300, 60, 100, 200);
        QTest::newRow("the space that ends the first line") << 7 << QRectF(700, 60, 100, 200);
        // The second line's top is 60 + 200 = 260, and its offsets go on from the first line's, so
        // x starts again at 0 for offset 8.
        QTest::newRow("t, first on the second line") << 8 << QRectF(0, 260, 100, 200);
        QTest::newRow("past the end") << 13 << QRectF();
        QTest::newRow("before the start") << -1 << QRectF();
    }

    void charactersHaveTheBoxesTheyWereDrawnIn()
    {
        QFETCH(int, offset);
        QFETCH(QRectF, box);
        const Drawn drawn(u"un deux trois"_s);
        QCOMPARE(drawn.text.characterBox(offset), box);
        // The way back, from a point to its character: the centre of the box of offset 8, (50,
        // 360), must give 8. The rows for offsets outside the text have a null box and so no point
        // to try.
        if (!box.isNull())
            QCOMPARE(drawn.text.offsetAt(box.center()), offset);
    }

    void aLineFeedSitsAtTheEndOfItsLine()
    {
        const Drawn drawn(u"un\rdeux"_s);
        // A line feed has a box of no width where the drawn text stops: "un" takes 200 twips, so
        // offset 2 sits at x = 200 with the line's full height.
        QCOMPARE(drawn.text.characterBox(2), QRectF(200, 60, 0, 200));
        // Level with the first line, which spans y from 60 to 260, but to the right of its text:
        // the nearest character is not taken instead.
        QCOMPARE(drawn.text.offsetAt(QPointF(500, 100)), -1);
        QCOMPARE(drawn.text.lineAt(2), 0);
        QCOMPARE(drawn.text.lineAt(3), 1);
        QCOMPARE(drawn.text.lineAt(7), 1); // the end of the text
        // The text is 7 characters long, so 7 still belongs to the last line and 8 is the first
        // offset outside.
        QCOMPARE(drawn.text.lineAt(8), -1);
    }

    void arrowKeysMoveTheReadingPosition_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<PaneText::Move>("move");
        QTest::addColumn<int>("to");
        using M = PaneText::Move;
        // "un deux " over "trois"
        QTest::newRow("down keeps the place across") << 3 << M::NextLine << 11;
        QTest::newRow("and up comes back") << 11 << M::PreviousLine << 3;
        // Offset 6 starts at x = 600, but "trois" ends at 500, so the position stops at the end of
        // the text.
        QTest::newRow("down from past the end of a short line") << 6 << M::NextLine << 13;
        QTest::newRow("up on the first line stays") << 2 << M::PreviousLine << 2;
        QTest::newRow("down on the last line stays") << 9 << M::NextLine << 9;
        // Offset 8 would already be the start of the second line, so the end of the first is put
        // before its space, at 7.
        QTest::newRow("end of a broken line stops before its space") << 1 << M::LineEnd << 7;
        QTest::newRow("end of the last line is the end of the text") << 9 << M::LineEnd << 13;
        QTest::newRow("start of the line") << 10 << M::LineStart << 8;
        QTest::newRow("left at the start stays") << 0 << M::PreviousCharacter << 0;
        QTest::newRow("right at the end stays") << 13 << M::NextCharacter << 13;
        // The end of the text lies after five characters of the second line, at x = 500, which is
        // offset 5 on the first.
        QTest::newRow("up from the very end") << 13 << M::PreviousLine << 5;
        QTest::newRow("start of the text") << 12 << M::TextStart << 0;
        QTest::newRow("end of the text") << 1 << M::TextEnd << 13;
    }

    void arrowKeysMoveTheReadingPosition()
    {
        QFETCH(int, from);
        QFETCH(PaneText::Move, move);
        QFETCH(int, to);
        const Drawn drawn(u"un deux trois"_s);
        QCOMPARE(drawn.text.moved(from, move), to);
    }

    void movesInAnEmptyPaneGoNowhere()
    {
        // Braces, because with parentheses this would declare a function instead of a variable.
        const Drawn drawn{QString()};
        QCOMPARE(drawn.text.moved(0, PaneText::Move::NextLine), 0);
        // A starting offset outside the text is accepted too, and the result is brought back to 0,
        // the only position there is.
        QCOMPARE(drawn.text.moved(5, PaneText::Move::TextEnd), 0);
        // With no line, even the end of the text lies on none, unlike the end of a text that has
        // been drawn.
        QCOMPARE(drawn.text.lineAt(0), -1);
        QCOMPARE(drawn.text.offsetAt(QPointF(10, 100)), -1);
    }
};

// No application object is made here, so a test added to this class can't use what needs one, such
// as a QPixmap.
QTEST_APPLESS_MAIN(TestPaneText)
#include "tst_pane_text.moc"
