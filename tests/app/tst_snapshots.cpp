// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The window drawn offscreen, at a few screen sizes and pixel ratios and after a few actions,
// matches its reference picture to the pixel: a change made for speed changes no pixel.
// Each picture comes from its own run of brivane-snapshot, since the screen is the platform's,
// both drawn afresh and as the window painted it for the screen, in its backing store, through
// the repaints that each action asked for; both paint the figure and the panes in bands on
// several threads.

#include "tests/PixelDifference.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class SnapshotTest : public QObject
{
    Q_OBJECT

private slots:
    void matchesItsReference_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("options");
        QFile cases(QStringLiteral(BRIVANE_SNAPSHOTS "/cases.txt"));
        QVERIFY(cases.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!cases.atEnd()) {
            const QString line = QString::fromUtf8(cases.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            const QString name = words.takeFirst();
            const QString reference =
                QStringLiteral(BRIVANE_SNAPSHOTS "/") + name + QStringLiteral(".png");
            QTest::newRow(qPrintable(name)) << reference << words;
            // Qt's offscreen platform keeps its backing store at one pixel a pixel whatever the
            // screen's ratio; grab() paints through the same bands at every ratio.
            if (!words.contains(QStringLiteral("--dpr")))
                QTest::addRow("%s, from the backing store", qPrintable(name))
                    << reference << (words << QStringLiteral("--backing-store"));
        }
        // The README's picture is today's window, as the snapshot tool makes it (update.sh).
        QTest::newRow("the README's picture")
            << QStringLiteral(BRIVANE_README_PICTURE)
            << QStringList{QStringLiteral("--screen"), QStringLiteral("1600x1200")};
    }

    void matchesItsReference()
    {
        QFETCH(QString, reference);
        QFETCH(QStringList, options);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.filePath(QStringLiteral("window.png"));
        QProcess snapshot;
        snapshot.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        snapshot.start(QStringLiteral(BRIVANE_SNAPSHOT_TOOL),
                       options << QStringLiteral("--out") << out);
        QVERIFY(snapshot.waitForFinished(60000));
        // brivane-snapshot's 3: this Qt's offscreen platform (6.6 and later) draws windows at
        // one pixel a pixel whatever the screen's ratio; Qt 6.4's draws them at it.
        if (snapshot.exitCode() == 3 && options.contains(QStringLiteral("--dpr")))
            QSKIP("this Qt's offscreen platform cannot draw the window at that pixel ratio");
        QCOMPARE(snapshot.exitCode(), 0);

        const QImage picture(reference);
        QVERIFY2(!picture.isNull(), "no reference picture: run tests/app/snapshots/update.sh");
        const QImage want = picture.convertToFormat(QImage::Format_ARGB32);
        const QImage got = QImage(out).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(got.size(), want.size());

        const QString difference = pixelDifference(got, want);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_GUILESS_MAIN(SnapshotTest)
#include "tst_snapshots.moc"
