// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every worker of a pool makes faces of its own the first time it draws text and lets them go
// when the panes' faces go, all of them at the same moment, as the window's do when it closes;
// their threads then end. Round after round this must draw each worker's text as the calling
// thread draws it, and end cleanly. Under Wine on its Windows platform (wine_thread_faces.sh)
// the faces are DirectWrite's, whose FreeType faces Wine 8 makes and lets go of in one library
// shared by every thread: made or let go on two threads at once, they damaged its heap.

#include "render/qt/BandPool.h"
#include "render/qt/FaceLibrary.h"
#include "render/qt/ThreadFaces.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <vector>

class TestThreadFaces : public QObject
{
    Q_OBJECT

private slots:
    void eachThreadDrawsWithItsOwnAndLetsThemGo_data()
    {
        QTest::addColumn<QString>("face");
        QTest::newRow("Arial, in Liberation Sans") << QStringLiteral("Arial");
        QTest::newRow("Comic Sans MS, in Comic Neue") << QStringLiteral("Comic Sans MS");
        QTest::newRow("the default, in DejaVu Sans") << QString();
    }

    void eachThreadDrawsWithItsOwnAndLetsThemGo()
    {
        QFETCH(QString, face);
        const FontSpec font{face, 12};
        constexpr int kThreads = 8;
        constexpr int kRounds = 100;
        FaceLibrary own;
        QImage expected;
        for (int round = 0; round < kRounds; ++round) {
            BandPool pool(kThreads);
            std::vector<QImage> drawn(kThreads);
            {
                ThreadFaces faces(pool, own);
                auto part = [&](int i) {
                    QImage image(120, 24, QImage::Format_RGB32);
                    image.fill(Qt::white);
                    QPainter painter(&image);
                    faces.forPart(i).drawLine(painter, font, QPointF(2, 2), u"Brivane", Qt::black);
                    painter.end();
                    drawn[size_t(i)] = image;
                };
                pool.run(kThreads, part);
            } // every worker lets its faces go at once, then the threads end with the pool
            if (round == 0) {
                expected = drawn[0];
                QImage blank(expected.size(), expected.format());
                blank.fill(Qt::white);
                QVERIFY(expected != blank);
            }
            for (int i = 0; i < kThreads; ++i)
                QVERIFY2(drawn[size_t(i)] == expected,
                         qPrintable(QStringLiteral("round %1, thread %2").arg(round).arg(i)));
        }
    }
};

QTEST_MAIN(TestThreadFaces)
#include "tst_thread_faces.moc"
