// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figure said in words, for a pupil who cannot see it: the point selected with its
// coordinates written as the texts write numbers, and the quadrilaterals shown.

#include "FigureFixture.h"
#include "figure/FigureInWords.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Checks the French text given for the figure, from single numbers up to whole descriptions.
// Numbers go through frenchDecimal alone; descriptions come from describeFigure, which takes the
// figure, its computed geometry and the index of the selected point. The stored figure is checked
// by its opening words and by phrases that must or must not follow, so the wording in between is
// free to change. The last test moves a point first, to show that the text follows the geometry
// and not the stored start.
class TestFigureInWords : public QObject
{
    Q_OBJECT

private slots:
    void numbersAreWrittenAsTheTextsWriteThem_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("written");
        // The expected text has the typographic minus, not the hyphen of the keyboard, and a
        // decimal comma.
        QTest::newRow("negative, with a true minus sign") << -5.42356064121 << u"−5,42"_s;
        QTest::newRow("positive, rounded up") << 1.32773439513 << u"1,33"_s;
        QTest::newRow("two decimals always") << 12.5 << u"12,50"_s;
        QTest::newRow("zero") << 0.0 << u"0,00"_s;
        // The sign has to be decided after rounding: -0.004 becomes 0,00, and a minus in front of
        // it would be wrong.
        QTest::newRow("a negative that rounds to zero is no negative") << -0.004 << u"0,00"_s;
        QTest::newRow("off to infinity") << std::numeric_limits<double>::infinity() << u"?"_s;
    }

    void numbersAreWrittenAsTheTextsWriteThem()
    {
        QFETCH(double, value);
        QFETCH(QString, written);
        QCOMPARE(frenchDecimal(value), written);
    }

    void theStoredFigureInWords_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("opening");
        QTest::newRow("nothing selected")
            << QString() << u"Quadrilatère ABCD, quadrilatère EFGH en rouge, "_s;
        QTest::newRow("F selected") << u"F"_s << u"F : x = −5,42 ; y = 1,33. Quadrilatère ABCD"_s;
        QTest::newRow("A selected") << u"A"_s << u"A : x = 2,27 ; y = 0,70. "_s;
    }

    void theStoredFigureInWords()
    {
        QFETCH(QString, selected);
        QFETCH(QString, opening);
        const Figure figure = fixture::storedFigure();
        const FigureGeometry geometry(figure);
        // An index of -1 stands for no point selected.
        const int index = selected.isEmpty() ? -1 : fixture::index(figure, selected);
        const QString words = describeFigure(figure, geometry, index);
        // On failure the whole description is printed, which shows where it departs from the
        // expected opening.
        QVERIFY2(words.startsWith(opening), qPrintable(words));
        // ABCD is drawn twice, filled and outlined, and said once; tiles with hidden corners
        // are counted, not named.
        QCOMPARE(words.count(u"quadrilatère ABCD"_s, Qt::CaseInsensitive), 1);
        QVERIFY2(words.contains(u"16 pavés colorés"_s), qPrintable(words));
        QVERIFY2(!words.contains(u"a05"_s), qPrintable(words));
        QVERIFY2(words.contains(u"Touches E, F, G, H, A : choisir un point"_s), qPrintable(words));
        QVERIFY2(words.contains(u"R : figure de départ"_s), qPrintable(words));
    }

    void aMovedPointIsSaidWhereItIs()
    {
        const Figure figure = fixture::storedFigure();
        FigureGeometry geometry(figure);
        const int e = fixture::index(figure, u"E"_s);
        // Both values test the writing too: -0.5 is filled up to −0,50, and -2.006 rounds away
        // from zero to −2,01.
        geometry.moveFreePoint(e, QPointF(-0.5, -2.006));
        QVERIFY(describeFigure(figure, geometry, e).startsWith(u"E : x = −0,50 ; y = −2,01."_s));
    }
};

QTEST_APPLESS_MAIN(TestFigureInWords)
#include "tst_figure_in_words.moc"
