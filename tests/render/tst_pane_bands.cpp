// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pane drawn straight into the window's image, in bands of rows on several threads, its text
// included, holds the pixels it held when it was drawn into a pixmap of its own and copied there.

#include "render/BandCuts.h"
#include "render/PictureBox.h"
#include "render/qt/BandPool.h"
#include "render/qt/FaceLibrary.h"
#include "render/qt/PaneWidget.h"
#include "render/qt/ThreadFaces.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QRawFont>
#include <QTest>

namespace
{

// A pane of a whiteboard's size with what the texts put in one: words in two faces and
// sizes, signs in strokes over a word (a hat, an arc), as the markup draws them.
void writeLines(PictureBox& pane)
{
    pane.setFontName(QStringLiteral("Comic Sans MS"));
    for (int line = 0; line < 9; ++line) {
        pane.setFontSize(line % 2 ? 24.0f : 30.5f);
        pane.Print(QStringLiteral("Écrit À construire : les images de ce quadrilatère, ligne %1 ;")
                       .arg(line));
        if (line == 3 || line == 6) {
            // A hat and an arc over the words just printed, inside the line.
            const float y = pane.CurrentY();
            pane.LineStep(3000, y - 100, 600, 200, RGB(0, 0, 128));
            pane.LineStep(3600, y + 100, 600, -200, RGB(0, 0, 128));
            pane.Circle(9000, y + 250, 700, RGB(255, 0, 0), 0.5235f, 2.618f);
        }
        pane.Print();
    }
    pane.setFontName(QStringLiteral("Arial"));
    pane.Print(QStringLiteral("ÉÀ AB = CD"));
}

using Writer = void (*)(PictureBox&);

void signsInTheirLines(PictureBox& pane)
{
    writeLines(pane);
}

// No row of the pane far enough from its top and bottom is free of strokes: nowhere to cut.
void aStrokeAcrossEveryRow(PictureBox& pane)
{
    writeLines(pane);
    pane.setDrawWidth(3);
    pane.Line(1500, 100, 9000, 10400);
}

QImage drawn(PaneWidget& widget, QSize size, QImage::Format format, QPoint at, qreal ratio)
{
    QImage image((size + QSize(at.x() + 3, at.y() + 2)) * ratio, format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::darkCyan);
    widget.render(&image, at);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestPaneBands : public QObject
{
    Q_OBJECT

private slots:
    // A band draws a line of text only where its glyphs may reach: the faces' own bounding
    // boxes must lie within what the bands allow, above and below the line's top.
    void glyphsWithinTheInkAllowed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Comic Neue") << QStringLiteral("Comic Sans MS");
        QTest::newRow("Liberation Sans") << QStringLiteral("Arial");
        QTest::newRow("DejaVu Sans") << QString();
    }

    void glyphsWithinTheInkAllowed()
    {
        QFETCH(QString, name);
        const double pixels = 1000; // an em
        const QRawFont face = FaceLibrary::embeddedFace(name, pixels);
        QVERIFY(face.isValid());
        // The head table's bounds, in design units (big-endian 16-bit, from byte 36 on).
        const QByteArray head = face.fontTable("head");
        QVERIFY(head.size() >= 44);
        const auto at = [&](int offset) {
            return qint16(quint16(quint8(head[offset])) << 8 | quint8(head[offset + 1]));
        };
        const double unitsPerEm = quint16(at(18));
        const double yMin = at(38) / unitsPerEm * pixels;
        const double yMax = at(42) / unitsPerEm * pixels;
        // The line's top lies an ascent above its baseline, as the faces draw it.
        QVERIFY2(yMax - face.ascent() <= bandcuts::kInkAbove * pixels,
                 qPrintable(QString::number((yMax - face.ascent()) / pixels)));
        QVERIFY2(face.ascent() - yMin <= bandcuts::kInkBelow * pixels,
                 qPrintable(QString::number((face.ascent() - yMin) / pixels)));
    }

    void sameAsItsOwnPixmap_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Writer>("write");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("bands");
        QTest::newRow("at the image's corner") << QPoint(0, 0) << &signsInTheirLines << 1.0 << 4;
        QTest::newRow("at an odd place") << QPoint(17, 5) << &signsInTheirLines << 1.0 << 4;
        // Bands cut through lines of text, glyphs whose line starts in the band above included.
        QTest::newRow("at ratio 2") << QPoint(17, 5) << &signsInTheirLines << 2.0 << 4;
        QTest::newRow("a stroke across every row, in one pass")
            << QPoint(17, 5) << &aStrokeAcrossEveryRow << 1.0 << 1;
    }

    void sameAsItsOwnPixmap()
    {
        QFETCH(QPoint, at);
        QFETCH(Writer, write);
        QFETCH(qreal, ratio);
        QFETCH(int, bands);
        FaceLibrary faces;
        // 3000 x 700 pixels, about the construction pane of a 4K window.
        PictureBox pane(QStringLiteral("PictHypo"), 0, 0, 45000, 10500, 1, faces);
        pane.setBackColor(RGB(255, 251, 240));
        pane.setAutoRedraw(true);
        pane.Cls();
        write(pane);
        pane.setAutoRedraw(false);
        BandPool pool(4);
        ThreadFaces threads(pool, faces);
        PaneWidget banded(pane, faces, nullptr, &threads);
        const QSize size = banded.size();
        const QImage::Format screen = QPixmap(1, 1).toImage().format();
        const QImage inBands = drawn(banded, size, screen, at, ratio);
        QCOMPARE(banded.lastBands(), bands);
        // The other of the two formats a window's image comes in: X11's backing store is
        // premultiplied where a pixmap is RGB32. The pane is drawn over it in bands too.
        const QImage::Format other = screen == QImage::Format_RGB32
                                         ? QImage::Format_ARGB32_Premultiplied
                                         : QImage::Format_RGB32;
        const QImage inBandsOverTheOther = drawn(banded, size, other, at, ratio);
        QCOMPARE(banded.lastBands(), bands);
        // An image that does not hold the pixmap's pixels as they are takes the pixmap's path.
        const QImage throughAPixmap = drawn(banded, size, QImage::Format_ARGB32, at, ratio);
        QCOMPARE(banded.lastBands(), 1);
        PaneWidget alone(pane, faces, nullptr);
        const QImage inOnePass = drawn(alone, size, screen, at, ratio);
        QVERIFY(inBands == inOnePass);
        QVERIFY(inBandsOverTheOther == inOnePass);
        // The pixmap is made at the widget's own ratio, the screen's.
        if (ratio == banded.devicePixelRatioF())
            QVERIFY(inOnePass == throughAPixmap);
    }
};

QTEST_MAIN(TestPaneBands)
#include "tst_pane_bands.moc"
