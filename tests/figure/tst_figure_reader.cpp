// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading descriptions: the stored figure into its model, and malformed texts into errors
// that name the line and what is wrong.

#include "FigureFixture.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <string>

using namespace Qt::StringLiterals;

namespace
{

// A small figure using every line kind, for the malformed cases to break one line at a time.
QStringList small()
{
    // The trailing numbers are line numbers counted from 1, so line n sits at index n - 1 of the
    // list. The malformed cases below address lines by these numbers and expect errors on them, so
    // adding, dropping or moving a line here shifts the expected numbers in
    // `reportsTheLineAndTheFault_data()`. The comment test also relies on the end line standing at
    // index 22.
    return {
        u"Figure GP0"_s,                                                   // 1
        u"Numéro de version: 2"_s,                                         // 2
        u""_s,                                                             // 3
        u"Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5"_s,                 // 4
        u"Objet dessinable Roxy, particularités: rouge, non dessiné"_s,    // 5
        u""_s,                                                             // 6
        u"E point libre"_s,                                                // 7
        u"   Objet libre E, paramètres: 0, 0"_s,                           // 8
        u"   Objet dessinable E, particularités: rouge, marque épaisse"_s, // 9
        u"F point libre"_s,                                                // 10
        u"   Objet libre F, paramètres: 1, 0"_s,                           // 11
        u"G point libre"_s,                                                // 12
        u"   Objet libre G, paramètres: 1, 1"_s,                           // 13
        u"a01 milieu du segment [EF]"_s,                                   // 14
        u"p polygone EFG"_s,                                               // 15
        u"   Objet dessinable p, particularités: rouge"_s,                 // 16
        u""_s,                                                             // 17
        u"Cm0 (touche R) position mémorisée de Roxy, E, F"_s,              // 18
        u"   Paramètres pour Cm0: 20 8.6 1.3 0 0 1 0"_s,                   // 19
        u"Changement de cadrage interdit"_s,                               // 20
        u"Options interdites: 2,6-3"_s,                                    // 21
        u"Commentaire"_s,                                                  // 22
        u"Fin de la figure"_s,                                             // 23
    };
}

// Swaps one line and keeps the count, so the other lines keep their numbers: replaced(14, ...)
// writes to index 13, the line that defines a01. `line` must lie between 1 and 23, as the index
// isn't checked here.
QString replaced(int line, const QString& text)
{
    QStringList lines = small();
    lines[line - 1] = text;
    return fixture::joined(lines);
}

QString inserted(int before, const QString& text)
{
    QStringList lines = small();
    lines.insert(before - 1, text);
    return fixture::joined(lines);
}

QString removed(int line, int count = 1)
{
    QStringList lines = small();
    lines.remove(line - 1, count);
    return fixture::joined(lines);
}

// Parents are stored as indexes into `figure.objects`, so the object must come from the same
// figure. Turning them into names keeps the expectations readable and independent of positions.
// Their order and repeats are kept, so "F E A" and "A F E" differ; an object without parents gives
// an empty string.
QString parentNames(const Figure& figure, const FigureObject& object)
{
    QStringList names;
    for (int parent : object.construction.parents)
        names.append(figure.objects[parent].name);
    return names.join(u' ');
}

} // namespace

// Two texts feed these tests: the stored figure, checked against values written out here, and
// `small()`, whose lines are broken one way at a time. Each slot that fetches data has a twin
// ending in `_data` that fills its rows, and Qt Test runs the slot once per row. The figure is
// read again inside the slots, so no state passes from one row or test to the next.
class TestFigureReader : public QObject
{
    Q_OBJECT

private slots:
    // The malformed cases lean on this one: they blame a single change for the error, which holds
    // just as long as the unchanged text reads without one. The five objects are E, F, G, a01 and
    // p; the frame Roxy isn't counted among them. The two memorised points are E and F.
    void readsTheSmallFigure()
    {
        const Figure figure = fixture::read(fixture::joined(small()));
        QCOMPARE(figure.objects.size(), 5);
        QCOMPARE(figure.memorisedPosition->points.size(), 2);
    }

    void readsTheFrame()
    {
        const Figure figure = fixture::storedFigure();
        QCOMPARE(figure.formatVersion, 2);
        QCOMPARE(figure.frame.name, u"Roxy"_s);
        QCOMPARE(figure.frame.xmin, -5.43103448276);
        QCOMPARE(figure.frame.xmax, 4.56896551724);
        QCOMPARE(figure.frame.ymax, 5.06465517241);
        // The written bounds lie exactly 10 apart, 4.56896551724 + 5.43103448276, but neither has
        // an exact binary form, so the width is compared within a tolerance.
        QVERIFY(std::abs(figure.frame.width() - 10) < 1e-9);
        // The colour is optional in the style. Wrapping the expected value gives both sides the
        // same type, and a colour that was never set compares unequal instead of being
        // dereferenced.
        QCOMPARE(figure.frame.style.colour, std::optional<Rgb>(Rgb{255, 0, 0}));
        QVERIFY(figure.frame.style.hidden);
    }

    // One row per object, in the order the description defines them. The kind travels as an int
    // and is cast on both sides of the comparison. The object's name doubles as the row's tag, so
    // a failure names the object at once.
    void readsEveryObjectInOrder_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("parents");
        int position = 0;
        // `position` is captured by reference so that it counts on from call to call: E gets 0, F
        // gets 1, B gets 5 and the last polygon p gets 62. The order of the calls below is
        // therefore part of the expectation, and a row slipped in between moves all those after
        // it.
        auto row = [&](const QString& name, ConstructionKind kind, const QString& parents) {
            QTest::newRow(qPrintable(name)) << position++ << name << int(kind) << parents;
        };
        row(u"E"_s, ConstructionKind::FreePoint, u""_s);
        row(u"F"_s, ConstructionKind::FreePoint, u""_s);
        row(u"G"_s, ConstructionKind::FreePoint, u""_s);
        row(u"H"_s, ConstructionKind::FreePoint, u""_s);
        row(u"A"_s, ConstructionKind::FreePoint, u""_s);
        row(u"B"_s, ConstructionKind::TranslationByVector, u"F E A"_s);
        row(u"C"_s, ConstructionKind::TranslationByVector, u"G E A"_s);
        row(u"D"_s, ConstructionKind::TranslationByVector, u"H E A"_s);
        row(u"p01"_s, ConstructionKind::Polygon, u"A B C D"_s);
        row(u"a04"_s, ConstructionKind::Midpoint, u"A B"_s);
        row(u"a05"_s, ConstructionKind::HalfTurn, u"C a04"_s);
        row(u"a06"_s, ConstructionKind::HalfTurn, u"D a04"_s);
        row(u"p02"_s, ConstructionKind::Polygon, u"A B a06 a05"_s);
        // The same object may be a parent twice, here B. The reader has to keep both places, since
        // dropping the repeat would shift the meaning of the parents after it.
        row(u"a07"_s, ConstructionKind::TranslationByVector, u"B D B"_s);
        row(u"a08"_s, ConstructionKind::TranslationByVector, u"C D B"_s);
        row(u"p03"_s, ConstructionKind::Polygon, u"B a06 a07 a08"_s);
        row(u"a09"_s, ConstructionKind::TranslationByVector, u"B a05 B"_s);
        row(u"p04"_s, ConstructionKind::Polygon, u"B C a09 a08"_s);
        // From here on a second kind of translation appears. Like the first it has three parents,
        // so the names alone could not tell the two apart; the kind column does.
        row(u"a10"_s, ConstructionKind::TranslationTaking, u"a06 a07 a05"_s);
        row(u"a11"_s, ConstructionKind::TranslationTaking, u"B a07 a05"_s);
        row(u"p05"_s, ConstructionKind::Polygon, u"A a05 a10 a11"_s);
        row(u"a12"_s, ConstructionKind::TranslationTaking, u"A a06 A"_s);
        row(u"p06"_s, ConstructionKind::Polygon, u"A a11 a12 D"_s);
        row(u"a13"_s, ConstructionKind::TranslationTaking, u"D A a12"_s);
        row(u"a14"_s, ConstructionKind::TranslationTaking, u"C A a12"_s);
        row(u"p07"_s, ConstructionKind::Polygon, u"a12 D a14 a13"_s);
        row(u"a15"_s, ConstructionKind::TranslationTaking, u"D a11 D"_s);
        row(u"p08"_s, ConstructionKind::Polygon, u"C D a14 a15"_s);
        row(u"a16"_s, ConstructionKind::TranslationTaking, u"C A C"_s);
        row(u"p09"_s, ConstructionKind::Polygon, u"C a09 a16 a15"_s);
        row(u"a17"_s, ConstructionKind::TranslationTaking, u"a13 a14 a12"_s);
        row(u"a18"_s, ConstructionKind::TranslationTaking, u"a12 a14 a12"_s);
        row(u"p10"_s, ConstructionKind::Polygon, u"a12 a17 a18 a11"_s);
        row(u"a19"_s, ConstructionKind::TranslationTaking, u"a12 A a12"_s);
        row(u"p11"_s, ConstructionKind::Polygon, u"a12 a13 a19 a17"_s);
        row(u"a20"_s, ConstructionKind::TranslationTaking, u"a11 D a11"_s);
        row(u"p12"_s, ConstructionKind::Polygon, u"a10 a11 a18 a20"_s);
        row(u"a21"_s, ConstructionKind::TranslationTaking, u"a20 a18 a10"_s);
        row(u"a22"_s, ConstructionKind::TranslationTaking, u"a10 a18 a10"_s);
        row(u"p13"_s, ConstructionKind::Polygon, u"a05 a10 a21 a22"_s);
        row(u"a23"_s, ConstructionKind::TranslationTaking, u"a10 A a10"_s);
        row(u"p14"_s, ConstructionKind::Polygon, u"a10 a20 a23 a21"_s);
        row(u"a24"_s, ConstructionKind::TranslationTaking, u"a05 a11 a05"_s);
        row(u"p15"_s, ConstructionKind::Polygon, u"a05 a06 a24 a22"_s);
        row(u"a25"_s, ConstructionKind::TranslationTaking, u"a06 A a06"_s);
        row(u"p16"_s, ConstructionKind::Polygon, u"a06 a07 a25 a24"_s);
        // The primed polygons go back over p16 to p01 in reverse order, each with the same
        // vertices in the same order as its unprimed namesake. Both must stay in the figure as
        // separate objects, and the apostrophe must be read as part of the name.
        row(u"p'16"_s, ConstructionKind::Polygon, u"a06 a07 a25 a24"_s);
        row(u"p'15"_s, ConstructionKind::Polygon, u"a05 a06 a24 a22"_s);
        row(u"p'14"_s, ConstructionKind::Polygon, u"a10 a20 a23 a21"_s);
        row(u"p'13"_s, ConstructionKind::Polygon, u"a05 a10 a21 a22"_s);
        row(u"p'12"_s, ConstructionKind::Polygon, u"a10 a11 a18 a20"_s);
        row(u"p'11"_s, ConstructionKind::Polygon, u"a12 a13 a19 a17"_s);
        row(u"p'10"_s, ConstructionKind::Polygon, u"a12 a17 a18 a11"_s);
        row(u"p'09"_s, ConstructionKind::Polygon, u"C a09 a16 a15"_s);
        row(u"p'08"_s, ConstructionKind::Polygon, u"C D a14 a15"_s);
        row(u"p'07"_s, ConstructionKind::Polygon, u"a12 D a14 a13"_s);
        row(u"p'06"_s, ConstructionKind::Polygon, u"A a11 a12 D"_s);
        row(u"p'05"_s, ConstructionKind::Polygon, u"A a05 a10 a11"_s);
        row(u"p'04"_s, ConstructionKind::Polygon, u"B C a09 a08"_s);
        row(u"p'03"_s, ConstructionKind::Polygon, u"B a06 a07 a08"_s);
        row(u"p'02"_s, ConstructionKind::Polygon, u"A B a06 a05"_s);
        row(u"p'01"_s, ConstructionKind::Polygon, u"A B C D"_s);
        row(u"p"_s, ConstructionKind::Polygon, u"E F G H"_s);
    }

    void readsEveryObjectInOrder()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, parents);
        const Figure figure = fixture::storedFigure();
        // This comes before the indexing on purpose: a failing QCOMPARE leaves the function, so a
        // figure that came out too short never gets as far as `objects[position]`. The number
        // equals the count of rows, which means an object without a row here would also be
        // noticed.
        QCOMPARE(figure.objects.size(), 63);
        const FigureObject& object = figure.objects[position];
        QCOMPARE(object.name, name);
        QCOMPARE(int(object.construction.kind), kind);
        QCOMPARE(parentNames(figure, object), parents);
    }

    void recordsTheLineOfEachDefinition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("line");
        QTest::newRow("first free point") << u"E"_s << 7;
        QTest::newRow("after three lines per free point") << u"B"_s << 22;
        QTest::newRow("after a polygon with attributes") << u"a04"_s << 27;
        QTest::newRow("last object") << u"p"_s << 117;
    }

    void recordsTheLineOfEachDefinition()
    {
        QFETCH(QString, name);
        QFETCH(int, line);
        const Figure figure = fixture::storedFigure();
        QCOMPARE(figure.objects[fixture::index(figure, name)].line, line);
    }

    // Vertices are written with nothing between them, so the text can be cut up only with the
    // names already defined: "a12Da14a13" gives a12, D, a14, a13. The cut is unambiguous because
    // no point's name may begin another's, a rule that the malformed cases with a0 and a011 check.
    // Polygons are not held to it: the stored figure has both p and p01.
    void splitsNamesWrittenTogether_data()
    {
        QTest::addColumn<QString>("polygon");
        QTest::addColumn<QString>("vertices");
        QTest::newRow("a12Da14a13") << u"p07"_s << u"a12 D a14 a13"_s;
        QTest::newRow("Ca09a16a15") << u"p09"_s << u"C a09 a16 a15"_s;
        QTest::newRow("ABa06a05") << u"p02"_s << u"A B a06 a05"_s;
        QTest::newRow("segment [AB]") << u"a04"_s << u"A B"_s;
    }

    void splitsNamesWrittenTogether()
    {
        QFETCH(QString, polygon);
        QFETCH(QString, vertices);
        const Figure figure = fixture::storedFigure();
        QCOMPARE(parentNames(figure, figure.objects[fixture::index(figure, polygon)]), vertices);
    }

    void readsFreePointCoordinates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("start");
        QTest::newRow("E") << u"E"_s << QPointF(-6.84359053657, 1.32773439513);
        QTest::newRow("F") << u"F"_s << QPointF(-5.42356064121, 1.32773439513);
        QTest::newRow("G") << u"G"_s << QPointF(-3.87931034483, 4.26724137931);
        QTest::newRow("H") << u"H"_s << QPointF(-7.3817071285, 3.30082856553);
        QTest::newRow("A") << u"A"_s << QPointF(2.27449615999, 0.69993170455);
    }

    void readsFreePointCoordinates()
    {
        QFETCH(QString, name);
        QFETCH(QPointF, start);
        const Figure figure = fixture::storedFigure();
        const FigureObject& point = figure.objects[fixture::index(figure, name)];
        QVERIFY(point.isFree());
        // Read exactly: the doubles nearest to the decimals written.
        QCOMPARE(point.start.x(), start.x());
        QCOMPARE(point.start.y(), start.y());
    }

    // The decimals are the description's, whatever the user's locale: under a French one,
    // whose decimal separator is a comma, the points are read as they are everywhere.
    void readsNumbersWhateverTheLocale()
    {
        // A default-constructed QLocale takes the current default, so this keeps what has to be
        // put back at the end.
        const QLocale before;
        // Copied into a string because the pointer that setlocale returns may be overwritten by
        // the next call, the one that sets the French locale.
        const std::string numericBefore = std::setlocale(LC_NUMERIC, nullptr);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // Qt's default locale and the C library's are separate settings, and a number parser could
        // follow either, so both are changed. If the machine lacks this locale, setlocale returns
        // null and changes nothing; the test then still covers Qt's side.
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"); // where the machine has it
        const Figure figure = fixture::storedFigure();
        // Both locales are restored before the first comparison. A failing QCOMPARE returns at
        // once, and restoring afterwards would leave French settings behind for the tests that
        // follow.
        std::setlocale(LC_NUMERIC, numericBefore.c_str());
        QLocale::setDefault(before);
        const FigureObject& e = figure.objects[fixture::index(figure, u"E"_s)];
        // A parser that obeyed the French separator would stop at the point and give -6, or refuse
        // the number altogether.
        QCOMPARE(e.start.x(), -6.84359053657);
        QCOMPARE(e.start.y(), 1.32773439513);
    }

    void readsDrawingAttributes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<DrawingStyle>("style");
        const Rgb red{255, 0, 0};
        // The style of E is filled in completely before F and G copy it, so each copy states just
        // what differs: F has its name on the right instead of the left, G has it above with no
        // horizontal side. A change to `e` after the copies would not reach them.
        DrawingStyle e;
        e.colour = red;
        e.thickMark = true;
        e.nameVertical = NameVertical::Below;
        e.nameHorizontal = NameHorizontal::Left;
        DrawingStyle f = e;
        f.nameHorizontal = NameHorizontal::Right;
        DrawingStyle g = e;
        g.nameVertical = NameVertical::Above;
        g.nameHorizontal = NameHorizontal::Unset;
        DrawingStyle thickRed;
        thickRed.colour = red;
        thickRed.thickMark = true;
        DrawingStyle yellowTile;
        yellowTile.colour = Rgb{255, 255, 128};
        yellowTile.filled = true;
        DrawingStyle greenTile;
        greenTile.colour = Rgb{192, 255, 192};
        greenTile.filled = true;
        DrawingStyle hidden;
        hidden.hidden = true;
        // Red with everything else at its default, in particular `filled`, which the tile styles
        // above set explicitly. A colour by itself must not turn an outline into a filled polygon.
        DrawingStyle redOutline;
        redOutline.colour = red;

        QTest::newRow("E below left") << u"E"_s << e;
        QTest::newRow("F below right") << u"F"_s << f;
        QTest::newRow("G above") << u"G"_s << g;
        QTest::newRow("H no name place") << u"H"_s << thickRed;
        QTest::newRow("A no name place") << u"A"_s << thickRed;
        // A default-constructed style is what the reader must leave on an object whose description
        // says nothing about its drawing. It also shows that the attributes of an object read
        // earlier don't carry over.
        QTest::newRow("B default style") << u"B"_s << DrawingStyle();
        QTest::newRow("D default style") << u"D"_s << DrawingStyle();
        QTest::newRow("p01 yellow tile") << u"p01"_s << yellowTile;
        QTest::newRow("p16 green tile") << u"p16"_s << greenTile;
        QTest::newRow("a04 not drawn") << u"a04"_s << hidden;
        QTest::newRow("a25 not drawn") << u"a25"_s << hidden;
        QTest::newRow("p'01 default outline") << u"p'01"_s << DrawingStyle();
        QTest::newRow("p red") << u"p"_s << redOutline;
    }

    void readsDrawingAttributes()
    {
        QFETCH(QString, name);
        QFETCH(DrawingStyle, style);
        const Figure figure = fixture::storedFigure();
        // Compared through the style's own equality, so a failure tells the row but not which
        // member differs.
        QVERIFY(figure.objects[fixture::index(figure, name)].style == style);
    }

    void readsTheMemorisedPosition()
    {
        const Figure figure = fixture::storedFigure();
        QVERIFY(figure.memorisedPosition);
        const MemorisedPosition& cm0 = *figure.memorisedPosition;
        QCOMPARE(cm0.command, u"Cm0"_s);
        QCOMPARE(cm0.key, QChar(u'R'));
        // The line of the command itself, three lines after p's definition on 117, and not that of
        // the parameters below it.
        QCOMPARE(cm0.line, 120);
        QVERIFY(cm0.restoresFrame);
        QCOMPARE(cm0.frameParameters[0], 20.0);
        QCOMPARE(cm0.frameParameters[1], 8.6206896552);
        QCOMPARE(cm0.frameParameters[2], 1.2931034482);
        // The names are gathered in the loop and compared after it. That final comparison checks
        // the order and the number of points, and it is also what fails if the list is empty, when
        // the loop would have compared nothing.
        QStringList names;
        for (const MemorisedPoint& point : cm0.points) {
            names.append(figure.objects[point.object].name);
            // The memorised position is the starting one, to the last bit.
            QCOMPARE(point.position, figure.objects[point.object].start);
            QCOMPARE(point.position.x(), figure.objects[point.object].start.x());
            QCOMPARE(point.position.y(), figure.objects[point.object].start.y());
        }
        QCOMPARE(names, QStringList({u"E"_s, u"F"_s, u"G"_s, u"H"_s, u"A"_s}));
    }

    void readsLocksAndComment()
    {
        const Figure figure = fixture::storedFigure();
        QVERIFY(figure.framingLocked);
        // The options stay as text, one entry per comma. "6-2" is a single entry, neither a number
        // nor a range to be expanded, so the list has eleven entries.
        QCOMPARE(figure.lockedOptions, u"2,3,4,5,6-2,6-3,6-4,6-5,6-6,6-7,6-8"_s.split(u','));
        QCOMPARE(figure.comment, QString());
    }

    void readsACommentBetweenItsHeadingAndTheEnd()
    {
        QStringList lines = small();
        // These indexes count from 0: 22 is the end line, so the first insertion goes just before
        // it, and the second, at 23, lands between the first and the end line. The second text
        // looks like an attribute line for an object x that doesn't exist. Inside the comment it
        // must come out as plain text, with the two lines joined by a line feed.
        lines.insert(22, u"Deux lignes"_s);
        lines.insert(23, u"Objet dessinable x, particularités: n'importe quoi"_s);
        QCOMPARE(fixture::read(fixture::joined(lines)).comment,
                 u"Deux lignes\nObjet dessinable x, particularités: n'importe quoi"_s);
    }

    // However the lines end, the same figure comes out.
    void readsLineEndsAlike_data()
    {
        QTest::addColumn<QString>("text");
        const QString stored = storedFigureDescription();
        QTest::newRow("last line without a line end") << stored;
        QTest::newRow("last line with a line end") << stored + u"\r\n"_s;
        // `replace` works in place and `stored` is const, hence the copy.
        QTest::newRow("line feeds only") << QString(stored).replace(u"\r\n"_s, u"\n"_s);
    }

    void readsLineEndsAlike()
    {
        QFETCH(QString, text);
        const Figure reference = fixture::storedFigure();
        const Figure figure = fixture::read(text);
        // With the counts known to be equal, the index in the loop is valid for both figures.
        QCOMPARE(figure.objects.size(), reference.objects.size());
        for (qsizetype i = 0; i < figure.objects.size(); ++i) {
            QCOMPARE(figure.objects[i].name, reference.objects[i].name);
            QVERIFY(figure.objects[i].construction == reference.objects[i].construction);
            QVERIFY(figure.objects[i].style == reference.objects[i].style);
            QCOMPARE(figure.objects[i].start, reference.objects[i].start);
        }
    }

    // Each row gives a text, the line the error must name and a fragment of its message. The
    // fragment is enough to tell the fault from others, so the rest of the wording may change
    // freely. Where one text could be faulted in more than one way, the row also fixes which fault
    // is reported.
    void reportsTheLineAndTheFault_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");

        // Header, version, end
        QTest::newRow("empty text") << QString() << 1 << u"Figure GP0"_s;
        QTest::newRow("missing header") << removed(1) << 1 << u"première ligne"_s;
        QTest::newRow("header with a trailing space")
            << replaced(1, u"Figure GP0 "_s) << 1 << u"première ligne"_s;
        // The blank line moves up to 2, and the error is placed there, where the version was
        // expected.
        QTest::newRow("missing format version") << removed(2) << 2 << u"Numéro de version"_s;
        QTest::newRow("unknown format version")
            << replaced(2, u"Numéro de version: 3"_s) << 2 << u"version de format 3"_s;
        // Nothing stands where the end line should be, so the error goes to the last line there
        // is, 22.
        QTest::newRow("missing end line") << removed(23) << 22 << u"Fin de la figure"_s;
        QTest::newRow("text after the end") << fixture::joined(small() << u"H point libre"_s) << 24
                                            << u"après « Fin de la figure »"_s;

        // Line kinds
        QTest::newRow("unknown line kind")
            << inserted(17, u"???"_s) << 17 << u"ligne de type inconnu « ??? »"_s;
        QTest::newRow("tab in place of the indent")
            << replaced(16, u"\tObjet dessinable p, particularités: rouge"_s) << 16
            << u"ligne de type inconnu"_s;
        QTest::newRow("indent of two spaces")
            << replaced(9, u"  Objet dessinable E, particularités: rouge"_s) << 9
            << u"trois espaces"_s;
        QTest::newRow("unknown indented line") << inserted(10, u"   Objet caché E"_s) << 10
                                               << u"ligne de type inconnu « Objet caché E »"_s;
        QTest::newRow("unknown definition") << replaced(14, u"a01 centre du cercle EFG"_s) << 14
                                            << u"définition inconnue « centre du cercle EFG »"_s;
        QTest::newRow("unknown transformation")
            << replaced(14, u"a01 image de E par la rotation de centre F"_s) << 14
            << u"transformation inconnue « rotation de centre F »"_s;
        // The extra carriage return stays attached to the last coordinate, making it "0\r". It
        // must be refused as a number and not quietly trimmed.
        QTest::newRow("stray carriage return")
            << replaced(11, u"   Objet libre F, paramètres: 1, 0\r"_s) << 11
            << u"nombre invalide"_s;

        // Attributes
        QTest::newRow("unknown attribute")
            << replaced(16, u"   Objet dessinable p, particularités: rouge, clignotant"_s) << 16
            << u"particularité inconnue « clignotant »"_s;
        // Attributes are separated by a comma and a space together. Without the space the whole of
        // "rouge,marque épaisse" is taken as one attribute, which is why the message quotes it
        // entire.
        QTest::newRow("attributes without a space after the comma")
            << replaced(9, u"   Objet dessinable E, particularités: rouge,marque épaisse"_s) << 9
            << u"particularité inconnue « rouge,marque épaisse »"_s;
        QTest::newRow("colour component over 255")
            << replaced(16, u"   Objet dessinable p, particularités: couleur RVB(256,0,0)"_s) << 16
            << u"couleur invalide"_s;
        QTest::newRow("colour with two components")
            << replaced(16, u"   Objet dessinable p, particularités: couleur RVB(25,0)"_s) << 16
            << u"couleur invalide"_s;
        QTest::newRow("two colours")
            << replaced(16, u"   Objet dessinable p, particularités: rouge, couleur RVB(1,2,3)"_s)
            << 16 << u"deux couleurs"_s;
        QTest::newRow("name above and below")
            << replaced(9,
                        u"   Objet dessinable E, particularités: nom au-dessus, nom au-dessous"_s)
            << 9 << u"se contredisent"_s;
        // The blank line takes number 16 and pushes the attributes to 17, where the error is
        // expected. Attributes must follow their object's definition without a gap.
        QTest::newRow("attributes apart from their object")
            << inserted(16, QString()) << 17 << u"ne suivent pas sa définition"_s;
        QTest::newRow("attributes given twice")
            << inserted(17, u"   Objet dessinable p, particularités: rouge"_s) << 17
            << u"déjà données"_s;
        QTest::newRow("frame attributes indented")
            << replaced(5, u"   Objet dessinable Roxy, particularités: rouge"_s) << 5
            << u"ne sont pas décalées"_s;
        // This line also repeats the attributes given on 16, yet the message expected is the one
        // about the indent. That check therefore has to come before the one for attributes given
        // twice.
        QTest::newRow("object attributes not indented")
            << inserted(17, u"Objet dessinable p, particularités: rouge"_s) << 17
            << u"décalées de trois espaces"_s;

        // Names
        QTest::newRow("undefined name in a segment")
            << replaced(14, u"a01 milieu du segment [EZ]"_s) << 14 << u"« Z »"_s;
        QTest::newRow("undefined name in a vector")
            << replaced(14, u"a01 image de E par la translation de vecteur vec(E,Z)"_s) << 14
            << u"« Z » n'est pas défini"_s;
        QTest::newRow("name defined twice")
            << replaced(12, u"F point libre"_s) << 12 << u"« F » est déjà défini à la ligne 10"_s;
        QTest::newRow("object named like the frame")
            << replaced(14, u"Roxy milieu du segment [EF]"_s) << 14 << u"nom du cadre"_s;
        QTest::newRow("name used before its definition")
            << inserted(14, u"a00 milieu du segment [Ea01]"_s) << 14
            << u"« a01 » est utilisé avant sa définition (ligne 15)"_s;
        QTest::newRow("point defined by itself")
            << replaced(14, u"a01 image de a01 par la symétrie de centre E"_s) << 14
            << u"propre définition"_s;
        QTest::newRow("polygon as a vertex")
            << inserted(17, u"q polygone EFp"_s) << 17 << u"« p » n'est pas un point"_s;
        QTest::newRow("frame as a centre")
            << replaced(14, u"a01 image de E par la symétrie de centre Roxy"_s) << 14
            << u"« Roxy » est le cadre"_s;
        QTest::newRow("name that begins another") << inserted(15, u"a0 milieu du segment [EF]"_s)
                                                  << 15 << u"début du nom d'un autre point"_s;
        QTest::newRow("name that another begins") << inserted(15, u"a011 milieu du segment [EF]"_s)
                                                  << 15 << u"commence par celui du point « a01 »"_s;
        QTest::newRow("segment with three ends")
            << replaced(14, u"a01 milieu du segment [EFG]"_s) << 14 << u"deux extrémités"_s;
        QTest::newRow("polygon of two vertices")
            << replaced(15, u"p polygone EF"_s) << 15 << u"au moins trois sommets"_s;

        // Numbers
        QTest::newRow("decimal comma") << replaced(11, u"   Objet libre F, paramètres: 1,5, 0"_s)
                                       << 11 << u"nombre invalide « 1,5 »"_s;
        // Qt's own conversion to double would accept 1e3, "1." and "+1". The description's format
        // is narrower, so these three rows would fail if the reader handed the text straight to
        // it.
        QTest::newRow("exponent") << replaced(11, u"   Objet libre F, paramètres: 1e3, 0"_s) << 11
                                  << u"nombre invalide « 1e3 »"_s;
        QTest::newRow("point without decimals")
            << replaced(11, u"   Objet libre F, paramètres: 1., 0"_s) << 11
            << u"nombre invalide « 1. »"_s;
        QTest::newRow("plus sign") << replaced(11, u"   Objet libre F, paramètres: +1, 0"_s) << 11
                                   << u"nombre invalide « +1 »"_s;
        QTest::newRow("missing coordinate") << replaced(11, u"   Objet libre F, paramètres: 1"_s)
                                            << 11 << u"coordonnées attendues"_s;
        QTest::newRow("number out of range")
            << replaced(11, u"   Objet libre F, paramètres: 10000000, 0"_s) << 11
            << u"hors limites"_s;
        QTest::newRow("bad frame number")
            << replaced(4, u"Position de Roxy: Xmin: -5, Xmax: cinq, Ymax: 5"_s) << 4
            << u"nombre invalide « cinq »"_s;

        // Free points and frame
        QTest::newRow("free point without its coordinates line")
            << removed(11) << 10 << u"le point libre « F »"_s;
        QTest::newRow("free point last, without coordinates")
            << fixture::joined(small().mid(0, 12)) << 12 << u"le point libre « G »"_s;
        QTest::newRow("coordinates of another point")
            << replaced(11, u"   Objet libre G, paramètres: 1, 0"_s) << 11
            << u"ces coordonnées de « G »"_s;
        // With the placing and the attributes of the frame gone, E's definition moves from 7 to 5.
        // The error belongs there, on the first line that needs a frame.
        QTest::newRow("missing frame") << removed(4, 2) << 5 << u"le cadre doit être placé"_s;
        QTest::newRow("frame placed twice") << inserted(6, small()[3]) << 6 << u"déjà placé"_s;
        // Equal bounds are refused along with reversed ones, since they would make a frame of no
        // width.
        QTest::newRow("Xmax not beyond Xmin")
            << replaced(4, u"Position de Roxy: Xmin: 5, Xmax: 5, Ymax: 5"_s) << 4
            << u"Xmax doit dépasser Xmin"_s;

        // Memorised position and locks
        QTest::newRow("memorised position of a constructed point")
            << replaced(18, u"Cm0 (touche R) position mémorisée de Roxy, E, a01"_s) << 18
            << u"« a01 » n'est pas un point libre"_s;
        QTest::newRow("memorised position of an undefined point")
            << replaced(18, u"Cm0 (touche R) position mémorisée de Roxy, E, K"_s) << 18
            << u"« K » n'est pas défini"_s;
        QTest::newRow("memorised parameters missing")
            << removed(19) << 18 << u"n'a pas sa ligne de paramètres"_s;
        QTest::newRow("memorised parameters short by one")
            << replaced(19, u"   Paramètres pour Cm0: 20 8.6 1.3 0 0 1"_s) << 19
            << u"7 nombres attendus pour Cm0, 6 lus"_s;
        // The parameters are separated by single spaces, so two in a row enclose an empty entry,
        // which counts as a missing number and is not skipped.
        QTest::newRow("memorised parameters with a double space")
            << replaced(19, u"   Paramètres pour Cm0: 20 8.6  1.3 0 0 1 0"_s) << 19
            << u"nombre manquant"_s;
        QTest::newRow("key of two letters")
            << replaced(18, u"Cm0 (touche RR) position mémorisée de Roxy, E, F"_s) << 18
            << u"touche invalide"_s;
        QTest::newRow("malformed locked options")
            << replaced(21, u"Options interdites: 2,,3"_s) << 21 << u"liste d'options invalide"_s;
    }

    void reportsTheLineAndTheFault()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, message);
        // The result holds either a figure or an error. `get_if` gives null when it is a figure,
        // so the check on the pointer must stay ahead of the two lines that use it. The pointer
        // looks into `result`, which has to live as long as it does.
        const ReadResult result = readFigure(text);
        const auto* error = std::get_if<ParseError>(&result);
        QVERIFY2(error, "the text was read without error");
        // The message is checked before the line, so when the reader finds another fault than the
        // one intended, the failure shows the whole error and not just two differing numbers.
        QVERIFY2(error->message.contains(message), qPrintable(error->toString()));
        QCOMPARE(error->line, line);
    }
};

// No application object is created: reading a description is a plain function call that needs
// neither an event loop nor a window. The include after it brings in the meta-object code for the
// class, needed here because Q_OBJECT is used in a source file and not in a header.
QTEST_APPLESS_MAIN(TestFigureReader)
#include "tst_figure_reader.moc"
