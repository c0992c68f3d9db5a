// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window maximized on a portrait screen: the layout's numbers make the figure view wider
// than the window and start it left of it; the view fits the figure to the part inside, so that
// every free point starts in sight and can be dragged.

#include "app/qt/MainWindow.h"
#include "figure/qt/FigureView.h"
#include "render/qt/ControlGeometry.h"

#include <QAbstractButton>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

using namespace Qt::StringLiterals;

class PortraitTest : public QObject
{
    Q_OBJECT

private:
    static std::unique_ptr<MainWindow> maximized()
    {
        auto w = std::make_unique<MainWindow>();
        w->form().Form_Load();
        QCoreApplication::processEvents();
        QTest::mouseClick(w->findChild<QAbstractButton*>(u"CommandAgrandir"_s), Qt::LeftButton);
        QCoreApplication::processEvents();
        return w;
    }

    static FigureView& view(MainWindow& w) { return static_cast<FigureView&>(w.figureView()); }

    static QPoint inWindow(MainWindow& w, const QString& point)
    {
        FigureView& v = view(w);
        return v.mapToParent(v.mapping().toView(*v.pointPosition(point)).toPoint());
    }

private slots:
    void theViewKeepsTheLayoutsPlace()
    {
        auto w = maximized();
        QCOMPARE(w->form().window().WindowState(), 2);
        QCOMPARE(w->frameGeometry(), QRect(0, 0, 1080, 1920));
        const QRect placed = pixelRect(w->form().Figure);
        QCOMPARE(view(*w).geometry(), placed);
        // What makes this screen a case at all: the view is wider than the window.
        QVERIFY2(placed.left() < 0 && placed.width() > w->width(),
                 qPrintable(u"view at %1, %2 wide"_s.arg(placed.left()).arg(placed.width())));
    }

    void everyFreePointIsInSightAndCanBeDragged_data()
    {
        QTest::addColumn<QString>("point");
        for (const char* name : {"E", "F", "G", "H", "A"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyFreePointIsInSightAndCanBeDragged()
    {
        QFETCH(QString, point);
        auto w = maximized();
        const QPoint at = inWindow(*w, point);
        QVERIFY2(w->rect().adjusted(24, 24, -24, -24).contains(at),
                 qPrintable(u"%1 at %2, %3"_s.arg(point).arg(at.x()).arg(at.y())));
        // Drawn there, in red, on top of whatever else the window has at that spot.
        QCOMPARE(w->grab().toImage().pixelColor(at), QColor(255, 0, 0));

        FigureView& v = view(*w);
        const QPointF before = *v.pointPosition(point);
        const QPoint from = v.mapFromParent(at);
        QTest::mousePress(&v, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(20, 12)),
                         v.mapToGlobal(QPointF(from + QPoint(20, 12))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&v, &move);
        QTest::mouseRelease(&v, Qt::LeftButton, {}, from + QPoint(20, 12));
        QVERIFY2(*v.pointPosition(point) != before, qPrintable(point + u" was not caught"_s));
        QCOMPARE(inWindow(*w, point), at + QPoint(20, 12));
    }
};

QTEST_MAIN(PortraitTest)
#include "tst_portrait.moc"
