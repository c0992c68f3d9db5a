// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The points' names are drawn in the face the program carries, so the figure looks the same on
// a machine whose font database has no Liberation Sans, or no font at all.

#include "figure/qt/FigureView.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace
{

QImage drawnFigure()
{
    FigureView view{FigureViewSettings{}};
    view.resize(900, 600);
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Run as `tst_figure_names --draw FILE`: draws the figure into FILE and prints whether the
// font database knows Liberation Sans.
int drawInto(const char* file)
{
    const bool saved = drawnFigure().save(QString::fromLocal8Bit(file), "PNG");
    std::printf("%d\n", QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")) ? 1 : 0);
    return saved ? 0 : 1;
}

} // namespace

class TestFigureNames : public QObject
{
    Q_OBJECT

private slots:
    void sameWithoutTheSystemFonts()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("no-fonts")));
        // Fontconfig, where Qt's font database comes from, told to look in an empty folder: it
        // then knows only the generic names (Sans Serif, Serif, Monospace), with no face behind.
        QFile config(dir.filePath(QStringLiteral("fonts.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                                    "<cachedir>%2</cachedir></fontconfig>\n")
                         .arg(dir.filePath(QStringLiteral("no-fonts")),
                              dir.filePath(QStringLiteral("cache")))
                         .toUtf8());
        config.close();

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
        environment.insert(QStringLiteral("QT_QPA_FONTDIR"),
                           dir.filePath(QStringLiteral("no-fonts")));
        child.setProcessEnvironment(environment);
        const QString file = dir.filePath(QStringLiteral("without.png"));
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--draw"), file});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("0")); // truly not there

        QVERIFY2(QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")),
                 "this machine's fonts should hold Liberation Sans, for the comparison");
        const QImage without(file);
        QVERIFY(!without.isNull());
        QCOMPARE(without.convertToFormat(QImage::Format_RGB32), drawnFigure());
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--draw") == 0)
        return drawInto(argv[2]);
    TestFigureNames test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_figure_names.moc"
