// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A name drawn from outlines made once is the name Qt draws from its glyph run, to the pixel,
// wherever Qt itself draws glyphs as outlines; below that size Qt's glyph cache keeps it.

#include "figure/qt/NameOutlines.h"
#include "render/qt/FaceLibrary.h"
#include "render/qt/RasterInternals.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace
{

// Lays the text out by hand: a glyph's position is the sum of the kerned advances before it, so
// the first sits at (0, 0) and the second at the first one's advance. Positions are relative to
// the baseline point given when the run is drawn.
QGlyphRun runOf(const QString& text, int pixelSize)
{
    QRawFont face = FaceLibrary::embeddedFace(QStringLiteral("Arial"), pixelSize);
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    QPointF pen;
    for (qsizetype g = 0; g < glyphs.size(); ++g) {
        positions.append(pen);
        pen += advances.value(g);
    }
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

} // namespace

class TestNameOutlines : public QObject
{
    Q_OBJECT

private slots:
    // What counts is the size in device pixels, pixels times ratio: 41 at ratio 2 is 82, 33 at 2
    // is 66 and 58 at 1.5 is 87, so these rows stay at or above 65. A new row has to do so too, or
    // the check before outlines.draw() fails.
    void sameAsQtsGlyphRun_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPointF>("baseline");
        QTest::newRow("65 px, the first size drawn as outlines")
            << "E" << 65 << 1.0 << QPointF(20.3, 90.77);
        QTest::newRow("82 px, a 4K view's") << "G" << 82 << 1.0 << QPointF(31.019, 101.5);
        QTest::newRow("two glyphs, kerned") << "AV" << 82 << 1.0 << QPointF(12.73, 95.11);
        QTest::newRow("ratio 2") << "H" << 41 << 2.0 << QPointF(17.71, 60.06);
        QTest::newRow("ratio 2, the first size drawn as outlines")
            << "F" << 33 << 2.0 << QPointF(11.5, 40.2);
        QTest::newRow("ratio 1.5") << "C" << 58 << 1.5 << QPointF(9.99, 70.01);
        QTest::newRow("partly off the image's left edge")
            << "D" << 82 << 1.0 << QPointF(-20.61, 80.3);
    }

    void sameAsQtsGlyphRun()
    {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        QFETCH(qreal, ratio);
        QFETCH(QPointF, baseline);
        const QGlyphRun run = runOf(name, pixels);
        NameOutlines outlines;
        // The outlines get their colour here and the run gets its own from the pen below; the two
        // must match, as the images are compared exactly.
        outlines.prepare(run, QColor(255, 0, 0));
        auto drawn = [&](bool fromOutlines) {
            QImage image(QSize(200, 130) * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(QColor(255, 251, 240));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // A shift on top of the ratio's scaling, so that draw() has to follow the painter's
            // whole transform: at ratio 1.5 it is 4.5 by 3 device pixels.
            painter.translate(3, 2);
            if (fromOutlines) {
                // On failure QVERIFY leaves its function with a plain return, which cannot compile
                // in a lambda that returns a QImage; this inner one returns nothing.
                [&] {
                    QVERIFY(
                        rasterinternals::glyphsDrawnAsOutlines(painter.deviceTransform(), pixels));
                }();
                outlines.draw(painter, baseline);
            } else {
                painter.setPen(QColor(255, 0, 0));
                painter.drawGlyphRun(baseline, run);
            }
            return image;
        };
        const QImage fromRun = drawn(false);
        const QImage fromOutlines = drawn(true);
        QVERIFY(fromRun != QImage(fromRun.size(), fromRun.format())); // something was drawn
        QVERIFY(fromOutlines == fromRun);
    }

    // Smaller, Qt draws from its glyph cache, and so does the figure.
    void belowThatQtsCache()
    {
        QImage image(100, 100, QImage::Format_RGB32);
        QPainter painter(&image);
        QVERIFY(!rasterinternals::glyphsDrawnAsOutlines(painter.deviceTransform(), 64));
        QVERIFY(rasterinternals::glyphsDrawnAsOutlines(painter.deviceTransform(), 65));
        // Doubling brings 32 to 64 device pixels and 33 to 66, on either side of the limit checked
        // above: the transform counts, not the font's pixel size alone.
        painter.scale(2, 2);
        QVERIFY(!rasterinternals::glyphsDrawnAsOutlines(painter.deviceTransform(), 32));
        QVERIFY(rasterinternals::glyphsDrawnAsOutlines(painter.deviceTransform(), 33));
    }
};

QTEST_MAIN(TestNameOutlines)
#include "tst_name_outlines.moc"
