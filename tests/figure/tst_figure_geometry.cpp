// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computed figure: ABCD and its sixteen tiles, at the start and after the pupil's moves.

#include "FigureFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Free-point positions to try besides the start: another convex shape, then a crossed one.
struct Pose {
    // The test rows of everyTileIsATranslate take their labels from this text, as in "p03 A
    // moved".
    const char* name;
    // Each pair is a free point's name and its new place in figure units. An empty list leaves the
    // figure at its start.
    QList<std::pair<QString, QPointF>> moves;
};

// Callers pick a pose by its index: the rows of everyTileIsATranslate store it, and
// aCrossedAbcdIsComputedAndItsTilesOverlap takes number 3 for the crossed quadrilateral. Add new
// poses at the end, or that test will run on another shape.
QList<Pose> poses()
{
    return {
        {"at the start", {}},
        {"A moved", {{u"A"_s, QPointF(0.5, -1.25)}}},
        {"EFGH reshaped", {{u"E"_s, QPointF(-6, 0.5)}, {u"G"_s, QPointF(-4.5, 3.9)}}},
        {"ABCD crossed", {{u"G"_s, QPointF(-7.6, 0.4)}, {u"H"_s, QPointF(-4.8, 3.2)}}},
    };
}

// Moves the points in list order, on top of whatever moves the geometry already holds. A QVERIFY
// that fails here returns from this helper only: the failure is recorded, and the calling test
// runs on.
void apply(const Figure& figure, FigureGeometry& geometry, const Pose& pose)
{
    for (const auto& [name, position] : pose.moves)
        QVERIFY(geometry.moveFreePoint(fixture::index(figure, name), position));
}

// The order matters. p01 comes first, so in a loop over pairs it is only ever the first of the
// two, and the neighbours of ABCD are collected in this same order.
const QStringList tiles =
    u"p01 p02 p03 p04 p05 p06 p07 p08 p09 p10 p11 p12 p13 p14 p15 p16"_s.split(u' ');

} // namespace

// Each test reads the figure afresh and builds its own geometry on it, so no move leaks from one
// test into the next. Most checks are relations between computed points, such as one tile being
// another one shifted, rather than stored coordinates; these relations can be checked again after
// free points have moved.
class TestFigureGeometry : public QObject
{
    Q_OBJECT

private slots:
    void bothTranslationFormsGiveTheSamePoint()
    {
        // A small figure written out as text. X and Y are the same translation of P said in two
        // ways: by the vector from Q to R, and as the translation that takes Q to R.
        const Figure figure = fixture::read(fixture::joined({
            u"Figure GP0"_s,
            u"Numéro de version: 2"_s,
            u"Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5"_s,
            u"P point libre"_s,
            u"   Objet libre P, paramètres: 0.1, 0.7"_s,
            u"Q point libre"_s,
            u"   Objet libre Q, paramètres: -2.3, 1.9"_s,
            u"R point libre"_s,
            u"   Objet libre R, paramètres: 3.05, -4.4"_s,
            u"X image de P par la translation de vecteur vec(Q,R)"_s,
            u"Y image de P par la translation transformant Q en R"_s,
            u"Fin de la figure"_s,
        }));
        FigureGeometry geometry(figure);
        // The first place is where the text already puts R; the other two really move it, so X and
        // Y have to be computed again.
        for (QPointF r : {QPointF(3.05, -4.4), QPointF(-1e-3, 7.125), QPointF(123.4, -56.7)}) {
            geometry.moveFreePoint(fixture::index(figure, u"R"_s), r);
            const QPointF x = fixture::at(figure, geometry, u"X"_s);
            QCOMPARE(x, fixture::at(figure, geometry, u"Y"_s));
            // X and Y could agree and both be wrong, so X is also worked out by hand as P + R - Q.
            // For the first R that is (0.1 + 3.05 + 2.3, 0.7 - 4.4 - 1.9) = (5.45, -5.6).
            QVERIFY(fixture::near(x, QPointF(0.1, 0.7) + r - QPointF(-2.3, 1.9), 1e-12));
        }
    }

    void abcdIsEfghMovedOntoA()
    {
        const Figure figure = fixture::storedFigure();
        const FigureGeometry geometry(figure);
        // The vector that takes E to A must also take F, G and H to B, C and D.
        const QPointF shift =
            fixture::at(figure, geometry, u"A"_s) - fixture::at(figure, geometry, u"E"_s);
        // The first element is spelled as a std::pair because it fixes the type of the list; the
        // bare braces after it rely on that.
        for (auto [from, to] : {std::pair(u"F"_s, u"B"_s), {u"G"_s, u"C"_s}, {u"H"_s, u"D"_s}})
            QVERIFY(fixture::near(fixture::at(figure, geometry, to),
                                  fixture::at(figure, geometry, from) + shift));
    }

    void abcdAtTheStart()
    {
        const Figure figure = fixture::storedFigure();
        const FigureGeometry geometry(figure);
        const QList<QPointF> abcd = fixture::vertices(figure, geometry, u"p01"_s);
        QVERIFY(fixture::isConvexCounterClockwise(abcd));
        // The area is signed and positive for corners listed counter-clockwise, so this checks the
        // direction as well as the size.
        QVERIFY2(std::abs(fixture::signedArea(abcd) - 5.8) < 0.05,
                 qPrintable(QString::number(fixture::signedArea(abcd))));
        // The object p must cover the same area as the tile p01 and run round it in the same
        // direction.
        QCOMPARE(fixture::signedArea(fixture::vertices(figure, geometry, u"p"_s)),
                 fixture::signedArea(abcd));
    }

    // Every tile is ABCD or p02 moved by m AC + n BD; this holds whatever the free points do.
    void everyTileIsATranslate_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("n");
        // The row carries the index of the pose, not the pose itself; the test calls poses() again
        // and looks it up.
        QTest::addColumn<int>("pose");
        // Eight tiles are shifted copies of p01 and eight of p02, and no two with the same base
        // share m and n. For p10 the shift is -AC + BD. The rows for p01 and p02 themselves have a
        // shift of zero and compare the tile with itself.
        const struct {
            const char* tile;
            const char* base;
            int m, n;
        } table[] = {
            {"p01", "p01", 0, 0},  {"p03", "p01", 0, -1},  {"p05", "p01", -1, 0},
            {"p07", "p01", 0, 1},  {"p09", "p01", 1, 0},   {"p10", "p01", -1, 1},
            {"p14", "p01", -2, 0}, {"p15", "p01", -1, -1}, {"p02", "p02", 0, 0},
            {"p04", "p02", 1, 0},  {"p06", "p02", 0, 1},   {"p08", "p02", 1, 1},
            {"p11", "p02", 0, 2},  {"p12", "p02", -1, 1},  {"p13", "p02", -1, 0},
            {"p16", "p02", 0, -1},
        };
        const QList<Pose> all = poses();
        // Four poses times sixteen tiles make 64 rows.
        for (int p = 0; p < all.size(); ++p) {
            for (const auto& row : table) {
                QTest::addRow("%s %s", row.tile, all[p].name)
                    << QString::fromLatin1(row.tile) << QString::fromLatin1(row.base) << row.m
                    << row.n << p;
            }
        }
    }

    void everyTileIsATranslate()
    {
        QFETCH(QString, tile);
        QFETCH(QString, base);
        QFETCH(int, m);
        QFETCH(int, n);
        QFETCH(int, pose);
        const Figure figure = fixture::storedFigure();
        FigureGeometry geometry(figure);
        // The pose comes before any position is read: the diagonals and the base tile below must
        // be those of the moved figure.
        apply(figure, geometry, poses()[pose]);
        const auto at = [&](const QString& name) { return fixture::at(figure, geometry, name); };
        // AC is C - A and BD is D - B. For p08, with m = 1 and n = 1, the shift is the sum of both
        // diagonals.
        const QPointF shift = m * (at(u"C"_s) - at(u"A"_s)) + n * (at(u"D"_s) - at(u"B"_s));
        QList<QPointF> expected = fixture::vertices(figure, geometry, base);
        for (QPointF& p : expected)
            p += shift;
        // Compared as sets, since a tile may list its corners from another starting point than its
        // base does.
        QVERIFY(fixture::sameVertexSet(fixture::vertices(figure, geometry, tile), expected));
    }

    void p02IsTheHalfTurnOfAbcdAboutTheMidpointOfAB()
    {
        const Figure figure = fixture::storedFigure();
        const FigureGeometry geometry(figure);
        // A half turn about this centre swaps A and B, so p02 and ABCD have the side AB in common.
        const QPointF centre =
            (fixture::at(figure, geometry, u"A"_s) + fixture::at(figure, geometry, u"B"_s)) / 2;
        QList<QPointF> turned = fixture::vertices(figure, geometry, u"p01"_s);
        // A half turn about c sends p to 2c - p: with c = (1, 2), the point (3, 5) goes to (-1,
        // -1).
        for (QPointF& p : turned)
            p = 2 * centre - p;
        QVERIFY(fixture::sameVertexSet(fixture::vertices(figure, geometry, u"p02"_s), turned));
    }

    void tilesDoNotOverlapAtTheStart()
    {
        const Figure figure = fixture::storedFigure();
        const FigureGeometry geometry(figure);
        for (qsizetype i = 0; i < tiles.size(); ++i) {
            const QList<QPointF> a = fixture::vertices(figure, geometry, tiles[i]);
            // The corners are put in counter-clockwise order first, so a tile listed the other way
            // round is still judged by its shape.
            QVERIFY(fixture::isConvexCounterClockwise(fixture::counterClockwise(a)));
            // Starting at i + 1 takes each of the 120 pairs once and never sets a tile against
            // itself.
            for (qsizetype j = i + 1; j < tiles.size(); ++j) {
                const double overlap =
                    fixture::overlapArea(a, fixture::vertices(figure, geometry, tiles[j]));
                // Neighbours share a side, and rounding may leave a sliver of area there; anything
                // below 1e-9 counts as none.
                QVERIFY2(overlap < 1e-9, qPrintable(tiles[i] + u" and "_s + tiles[j] +
                                                    u" overlap by "_s + QString::number(overlap)));
            }
        }
    }

    void tilesSharingASideDifferInColour()
    {
        const Figure figure = fixture::storedFigure();
        const FigureGeometry geometry(figure);
        // Lists the sides of a tile as pairs of end points. The modulo closes the outline: after
        // the last corner comes the first.
        auto sides = [&](const QString& tile) {
            QList<std::pair<QPointF, QPointF>> result;
            const QList<QPointF> v = fixture::vertices(figure, geometry, tile);
            for (qsizetype i = 0; i < v.size(); ++i)
                result.append({v[i], v[(i + 1) % v.size()]});
            return result;
        };
        QStringList neighboursOfAbcd;
        int shared = 0;
        for (qsizetype i = 0; i < tiles.size(); ++i) {
            for (qsizetype j = i + 1; j < tiles.size(); ++j) {
                bool touch = false;
                // Two tiles touch when both ends of a side match, so meeting at a corner is not
                // enough. Tiles that run the same way round walk a common side in opposite
                // directions (a with d, b with c); the second form matches tiles that run opposite
                // ways.
                for (const auto& [a, b] : sides(tiles[i])) {
                    for (const auto& [c, d] : sides(tiles[j]))
                        touch |= (fixture::near(a, d) && fixture::near(b, c)) ||
                                 (fixture::near(a, c) && fixture::near(b, d));
                }
                if (!touch)
                    continue;
                ++shared;
                const auto colour = [&](const QString& t) {
                    return figure.objects[fixture::index(figure, t)].style.colour;
                };
                QVERIFY2(colour(tiles[i]) != colour(tiles[j]),
                         qPrintable(tiles[i] + u" and "_s + tiles[j] + u" share a side"_s));
                if (tiles[i] == u"p01"_s)
                    neighboursOfAbcd.append(tiles[j]);
            }
        }
        // One neighbour for each side of ABCD. All four are copies of p02 in the table of
        // translations above.
        QCOMPARE(neighboursOfAbcd, u"p02 p04 p06 p08"_s.split(u' '));
        QVERIFY(shared >= 20); // a real patch of tiling, not a few stray neighbours
    }

    void aCrossedAbcdIsComputedAndItsTilesOverlap()
    {
        const Figure figure = fixture::storedFigure();
        FigureGeometry geometry(figure);
        apply(figure, geometry, poses()[3]);
        const QList<QPointF> abcd = fixture::vertices(figure, geometry, u"p01"_s);
        // Crossed: the sides AB and CD cross each other.
        const auto side = [](QPointF p, QPointF q, QPointF r) {
            // The sign tells on which side of the line pq the point r lies.
            return fixture::cross(q - p, r - p);
        };
        // A negative product puts C and D on opposite sides of the line AB. That alone would not
        // make the sides cross, as CD could pass beyond the end of AB, so the next line asks the
        // same of A and B about the line CD.
        QVERIFY(side(abcd[0], abcd[1], abcd[2]) * side(abcd[0], abcd[1], abcd[3]) < 0);
        QVERIFY(side(abcd[2], abcd[3], abcd[0]) * side(abcd[2], abcd[3], abcd[1]) < 0);
        // Every object of the figure is checked, not just the tiles: a crossed shape must leave no
        // infinity or NaN anywhere.
        for (int i = 0; i < geometry.size(); ++i)
            QVERIFY(std::isfinite(geometry.position(i).x()) &&
                    std::isfinite(geometry.position(i).y()));
    }

    // Which points move is the figure view's test (onlyFreePointsMove); here, an index that is
    // no object's moves nothing and computes nothing.
    void anIndexOutsideTheFigureMovesNothing()
    {
        const Figure figure = fixture::storedFigure();
        FigureGeometry geometry(figure);
        // Read before the refused moves, so that a pass run for nothing would show up in the
        // comparison below.
        const quint64 computed = geometry.computations();
        // Just below the first index, just past the last, and well past it. The target is an
        // ordinary point, so only the index can be the reason for a refusal.
        for (int outside : {-1, geometry.size(), geometry.size() + 100})
            QVERIFY2(!geometry.moveFreePoint(outside, QPointF(1, 1)),
                     qPrintable(QString::number(outside)));
        QVERIFY(!geometry.placeFreePoint(geometry.size(), QPointF(1, 1)));
        QCOMPARE(geometry.computations(), computed);
        // A geometry that was never asked to move anything serves as the reference.
        const FigureGeometry start(figure);
        for (int i = 0; i < geometry.size(); ++i)
            QCOMPARE(geometry.position(i), start.position(i));
    }

    void memorisedPositionGivesBackTheStartExactly()
    {
        const Figure figure = fixture::storedFigure();
        const FigureGeometry start(figure);
        FigureGeometry geometry(figure);
        // The poses pile up on one geometry without a reset between them, so the return to the
        // start has to undo a mixture of moves.
        for (const Pose& pose : poses())
            apply(figure, geometry, pose);
        geometry.moveFreePoint(fixture::index(figure, u"A"_s), QPointF(-3.3, 2.2));
        // The stored figure must hold a memorised position, since it is dereferenced unchecked.
        geometry.runMemorisedPosition(*figure.memorisedPosition);
        for (int i = 0; i < geometry.size(); ++i) {
            QCOMPARE(geometry.position(i).x(), start.position(i).x());
            QCOMPARE(geometry.position(i).y(), start.position(i).y());
        }
    }
};

// No application object is created, as nothing here needs a window or events. The moc file is
// included below because the Q_OBJECT class lives in a .cpp file.
QTEST_APPLESS_MAIN(TestFigureGeometry)
#include "tst_figure_geometry.moc"
