// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A layout pass sets the figure view's place and size one value at a time; the widget follows
// once, to where the pass left it, since Qt moves an opaque widget by moving its pixels.

#include "app/qt/MainWindow.h"
#include "render/qt/ControlGeometry.h"

#include <QTest>

#include <functional>

namespace
{

class MoveCounter : public QObject
{
public:
    int moves = 0;
    int resizes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        moves += event->type() == QEvent::Move;
        resizes += event->type() == QEvent::Resize;
        return false;
    }
};

using Action = std::function<void(MainWindow&)>;

} // namespace

class FigureFollowerTest : public QObject
{
    Q_OBJECT

private slots:
    void followsOncePerPass_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("most");
        QTest::newRow("a pass at the same size")
            << Action([](MainWindow& w) { w.form().Form_Resize(); }) << 0;
        QTest::newRow("maximized")
            << Action([](MainWindow& w) { w.form().CommandAgrandir_Click(); }) << 1;
        QTest::newRow("resized by the window system")
            << Action([](MainWindow& w) { w.resize(1200, 800); }) << 1;
        QTest::newRow("made smaller than the smallest window")
            << Action([](MainWindow& w) { w.resize(200, 150); }) << 1;
    }

    void followsOncePerPass()
    {
        QFETCH(Action, action);
        QFETCH(int, most);
        MainWindow w;
        w.form().Form_Load();
        QCoreApplication::processEvents();
        QWidget& figure = w.figureView();
        MoveCounter counter;
        figure.installEventFilter(&counter);

        action(w);
        QCoreApplication::processEvents();
        QVERIFY2(counter.moves <= most, qPrintable(QString::number(counter.moves)));
        QVERIFY2(counter.resizes <= most, qPrintable(QString::number(counter.resizes)));
        QCOMPARE(figure.geometry(), pixelRect(w.form().Figure));
    }
};

QTEST_MAIN(FigureFollowerTest)
#include "tst_figure_follower.moc"
