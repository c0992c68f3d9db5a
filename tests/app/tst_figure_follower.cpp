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

// Where a widget stood each time it was painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget& widget) : m_widget(widget) { widget.installEventFilter(this); }
    QList<QRect> paintedAt;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paintedAt.append(m_widget.geometry());
        return false;
    }

private:
    QWidget& m_widget;
};

// Repaints a window as soon as it has handled its resize, as the expose that comes with a
// resize under X11 does, before any queued call.
class ExposeAfterResize : public QObject
{
public:
    explicit ExposeAfterResize(QWidget& window) : m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Resize)
            return false;
        watched->removeEventFilter(this);
        static_cast<QObject*>(watched)->event(event);
        m_window.repaint();
        return true;
    }

private:
    QWidget& m_window;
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

    // Under X11 the window paints on the expose that follows the window manager's resize, before
    // any queued call: the figure is there by then, painted once at its new place.
    void paintedOnceAtItsPlaceAfterAResize()
    {
        MainWindow w;
        w.form().Form_Load();
        QCoreApplication::processEvents();
        QWidget& figure = w.figureView();
        PaintWatch watch(figure);
        ExposeAfterResize expose(w);
        w.resize(1200, 800);
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), QSize(1200, 800));
        QCOMPARE(watch.paintedAt, QList<QRect>{pixelRect(w.form().Figure)});
    }
};

QTEST_MAIN(FigureFollowerTest)
#include "tst_figure_follower.moc"
