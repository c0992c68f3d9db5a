// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A finger on the real window, through Qt's own touch path on the offscreen platform, as wide
// as an upright tablet (820 pixels): it presses the button whose target it lands in, once, when
// lifted there; dragged off, it presses nothing; off every target it is a mouse, as before; the
// figure keeps its fingers; and the mouse presses only what it did.

#include "app/qt/MainWindow.h"
#include "figure/qt/FigureView.h"
#include "render/qt/PaneWidget.h"

#include <QAbstractButton>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>
#include <QtGui/qtestsupport_gui.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

const QStringList kButtons = {u"Picture1(0)"_s, u"Picture1(1)"_s, u"CommandRéduire"_s,
                              u"CommandAgrandir"_s, u"CommandFin"_s};

// How many times each button's click has run.
class Presses
{
public:
    explicit Presses(MainWindow& w)
    {
        for (const QString& name : kButtons) {
            QObject* button = w.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
            m_spies.emplace(name, std::make_unique<QSignalSpy>(button, SIGNAL(clicked())));
        }
    }

    // The one button pressed, once; empty where none was.
    QString only() const
    {
        QStringList pressed;
        for (const auto& [name, spy] : m_spies) {
            for (int i = 0; i < spy->count(); ++i)
                pressed << name;
        }
        return pressed.join(u", "_s);
    }

private:
    std::map<QString, std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace

class TouchPressesTest : public QObject
{
    Q_OBJECT

private:
    QPointingDevice* m_finger = QTest::createTouchDevice();

    static std::unique_ptr<MainWindow> started()
    {
        auto w = std::make_unique<MainWindow>();
        w->form().Form_Load();
        QCoreApplication::processEvents();
        return w;
    }

    // One finger's event at a place of the window, in its pixels, by the entry QTest's touch
    // events go through, which takes a place between pixels too.
    void finger(MainWindow& w, QEventPoint::State state, QPointF at, int id = 1)
    {
        const QEventPoint point(id, state, at, w.mapToGlobal(at));
        qt_handleTouchEventv2(w.windowHandle(), m_finger, {point});
        QCoreApplication::processEvents();
    }

    void tap(MainWindow& w, QPointF at)
    {
        finger(w, QEventPoint::Pressed, at);
        finger(w, QEventPoint::Released, at);
    }

    static QAbstractButton* button(MainWindow& w, const QString& name)
    {
        return w.findChild<QAbstractButton*>(name, Qt::FindDirectChildrenOnly);
    }

private slots:
    void theLayoutIsTheTabletOne()
    {
        // What the rows below stand on: the buttons where the layout puts them at 820 wide.
        auto w = started();
        const auto at = [&](const QString& name) {
            return w->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)->geometry();
        };
        QCOMPARE(at(u"Picture1(0)"_s), QRect(32, 322, 12, 18));
        QCOMPARE(at(u"CommandRéduire"_s), QRect(781, 2, 12, 12));
        QCOMPARE(at(u"CommandAgrandir"_s), QRect(793, 2, 13, 12));
        QCOMPARE(at(u"CommandFin"_s), QRect(807, 1, 12, 12));
        QCOMPARE(w->width(), 820);
    }

    void aFingerPressesTheButtonWhoseTargetItLandsIn_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("pressed");
        // The forward step button's target is 24 x 24 about it: x from 26 to 50, y from 319 to
        // 343.
        QTest::newRow("forward: its target's left edge") << QPointF(26, 331) << u"Picture1(0)"_s;
        QTest::newRow("forward: its target's right edge") << QPointF(49.9, 331) << u"Picture1(0)"_s;
        QTest::newRow("forward: its target's top left corner")
            << QPointF(26, 319) << u"Picture1(0)"_s;
        QTest::newRow("forward: its target's bottom edge")
            << QPointF(38, 342.9) << u"Picture1(0)"_s;
        QTest::newRow("forward: left of its target") << QPointF(25.9, 331) << QString();
        QTest::newRow("forward: under its target") << QPointF(38, 343) << QString();
        QTest::newRow("back, hidden: where its target would be") << QPointF(9, 331) << QString();
        // Maximize ends at 806, close starts at 807.
        QTest::newRow("maximize: on the line with close")
            << QPointF(806.5, 8) << u"CommandAgrandir"_s;
        QTest::newRow("close: just right of that line") << QPointF(806.6, 8) << u"CommandFin"_s;
        QTest::newRow("close: the window's top row, above it")
            << QPointF(813, 0) << u"CommandFin"_s;
        QTest::newRow("close: its target's bottom edge") << QPointF(813, 18.9) << u"CommandFin"_s;
        QTest::newRow("close: under its target") << QPointF(813, 19) << QString();
        QTest::newRow("maximize: the edge it shares with minimize")
            << QPointF(793, 8) << u"CommandAgrandir"_s;
        QTest::newRow("minimize: its target's left edge, over the bare window")
            << QPointF(775, 8) << u"CommandRéduire"_s;
        QTest::newRow("minimize: left of its target") << QPointF(774.9, 8) << QString();
    }

    void aFingerPressesTheButtonWhoseTargetItLandsIn()
    {
        QFETCH(QPointF, at);
        QFETCH(QString, pressed);
        auto w = started();
        Presses presses(*w);
        tap(*w, at);
        QCOMPARE(presses.only(), pressed);
    }

    // Pressed when lifted, not when it lands; once, with no mouse click made of it besides.
    void aFingerPressesOnceWhenLifted()
    {
        auto w = started();
        Presses presses(*w);
        finger(*w, QEventPoint::Pressed, {38, 331});
        QCOMPARE(presses.only(), QString());
        QCOMPARE(w->form().Etape, std::int16_t(-1));
        finger(*w, QEventPoint::Released, {38, 331});
        QCOMPARE(presses.only(), u"Picture1(0)"_s);
        QCOMPARE(w->form().Etape, std::int16_t(1));
        // The same with QTest's own sequence, on the button itself.
        QTest::touchEvent(w.get(), m_finger).press(0, {38, 331});
        QTest::touchEvent(w.get(), m_finger).release(0, {38, 331});
        QCOMPARE(w->form().Etape, std::int16_t(-2));
    }

    void aFingerDraggedOffItsTargetPressesNothing_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("via");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("forward, dragged off")
            << QPointF(38, 331) << QPointF(38, 345) << QPointF(38, 360) << QString();
        QTest::newRow("forward, moved within its target")
            << QPointF(30, 325) << QPointF(40, 333) << QPointF(47, 340) << u"Picture1(0)"_s;
        QTest::newRow("maximize, dragged onto close")
            << QPointF(800, 8) << QPointF(806, 8) << QPointF(813, 8) << QString();
        QTest::newRow("close, dragged down off it")
            << QPointF(813, 8) << QPointF(813, 18) << QPointF(813, 40) << QString();
        QTest::newRow("maximize, off and back")
            << QPointF(800, 8) << QPointF(800, 40) << QPointF(800, 8) << u"CommandAgrandir"_s;
    }

    void aFingerDraggedOffItsTargetPressesNothing()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, via);
        QFETCH(QPointF, to);
        QFETCH(QString, pressed);
        auto w = started();
        Presses presses(*w);
        finger(*w, QEventPoint::Pressed, from);
        finger(*w, QEventPoint::Updated, via);
        finger(*w, QEventPoint::Updated, to);
        finger(*w, QEventPoint::Released, to);
        QCOMPARE(presses.only(), pressed);
        for (const QString& name : {u"CommandAgrandir"_s, u"CommandFin"_s})
            QVERIFY2(!button(*w, name)->isDown(), qPrintable(name + u" is left down"_s));
    }

    void aWindowButtonShowsPressedWhileTheFingerHoldsIt()
    {
        auto w = started();
        QAbstractButton* maximize = button(*w, u"CommandAgrandir"_s);
        finger(*w, QEventPoint::Pressed, {806.5, 8}); // its target, not its box
        QVERIFY(maximize->isDown());
        finger(*w, QEventPoint::Updated, {806.5, 30});
        QVERIFY(!maximize->isDown());
        finger(*w, QEventPoint::Updated, {795, 12});
        QVERIFY(maximize->isDown());
        finger(*w, QEventPoint::Released, {795, 12});
        QVERIFY(!maximize->isDown());
        QCOMPARE(w->form().window().WindowState(), 2);
    }

    // A finger on the bare window is the mouse it always was: its move over the window's own
    // surface pulls the window back onto the screen.
    void aFingerOffEveryTargetIsStillAMouse()
    {
        auto w = started();
        w->form().window().setLeft(300);
        Presses presses(*w);
        finger(*w, QEventPoint::Pressed, {60, 200});
        finger(*w, QEventPoint::Updated, {64, 204});
        finger(*w, QEventPoint::Released, {64, 204});
        QCOMPARE(w->form().window().Left(), 0.0f);
        QCOMPARE(presses.only(), QString());
    }

    void theFigureKeepsItsFingers()
    {
        auto w = started();
        auto& view = static_cast<FigureView&>(w->figureView());
        const QPointF before = *view.pointPosition(u"E");
        const QPointF at = view.mapToParent(view.mapping().toView(before));
        finger(*w, QEventPoint::Pressed, at);
        finger(*w, QEventPoint::Updated, at + QPointF(20, 12));
        finger(*w, QEventPoint::Released, at + QPointF(20, 12));
        QVERIFY(*view.pointPosition(u"E") != before);
    }

    void theMouseIsUnchanged_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("beside the forward button, in its target") << QPoint(28, 331) << QString();
        QTest::newRow("on the forward button") << QPoint(38, 331) << u"Picture1(0)"_s;
        QTest::newRow("between maximize and close") << QPoint(806, 8) << QString();
        QTest::newRow("on maximize") << QPoint(800, 8) << u"CommandAgrandir"_s;
    }

    void theMouseIsUnchanged()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, pressed);
        auto w = started();
        Presses presses(*w);
        // As the window system delivers a click: to the control under the pointer.
        QWidget* under = w->childAt(at);
        QWidget* target = under ? under : w.get();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w.get(), at));
        QCOMPARE(presses.only(), pressed);
    }
};

QTEST_MAIN(TouchPressesTest)
#include "tst_touch_presses.moc"
