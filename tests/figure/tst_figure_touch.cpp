// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Several hands on a whiteboard: each finger drags the point under it, two fingers two points
// at once, and the figure is computed once per touch event, not once per finger.

#include "FigureFixture.h"
#include "figure/qt/FigureView.h"

#include <QPointingDevice>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFigureTouch : public QObject
{
    Q_OBJECT

    QPointingDevice* m_screen = nullptr;
    std::unique_ptr<FigureView> m_view;

    QPointF at(const QString& name) const
    {
        return m_view->mapping().toView(*m_view->pointPosition(name));
    }

private slots:
    void initTestCase()
    {
        m_screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    }

    void init()
    {
        m_view = std::make_unique<FigureView>(FigureViewSettings{});
        m_view->resize(900, 600);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup() { m_view.reset(); }

    void twoFingersDragTwoPointsAtOnce()
    {
        const QPointF e = at(u"E"_s), g = at(u"G"_s);
        const QPoint toE(250, 450), toG(700, 80);
        QTest::touchEvent(m_view.get(), m_screen).press(0, e.toPoint()).press(1, g.toPoint());
        const QPointF offsetE = e - e.toPoint(), offsetG = g - g.toPoint();
        const quint64 before = m_view->computations();
        QTest::touchEvent(m_view.get(), m_screen).move(0, toE).move(1, toG);
        QCOMPARE(m_view->computations(), before + 1); // one pass for both fingers
        // Each point keeps its place under its own finger, offset and all.
        QVERIFY(fixture::near(at(u"E"_s), toE + offsetE, 1e-6));
        QVERIFY(fixture::near(at(u"G"_s), toG + offsetG, 1e-6));
        const QPointF a = *m_view->pointPosition(u"A"_s), eNow = *m_view->pointPosition(u"E"_s);
        QVERIFY(fixture::near(*m_view->pointPosition(u"D"_s),
                              *m_view->pointPosition(u"H"_s) + a - eNow)); // and ABCD follows
        QTest::touchEvent(m_view.get(), m_screen).release(0, toE).release(1, toG);
        // Lifted, the fingers hold nothing: a new touch elsewhere moves nothing.
        const QPointF eLeft = *m_view->pointPosition(u"E"_s);
        QTest::touchEvent(m_view.get(), m_screen).press(2, QPoint(450, 300));
        QTest::touchEvent(m_view.get(), m_screen).move(2, QPoint(460, 310));
        QTest::touchEvent(m_view.get(), m_screen).release(2, QPoint(460, 310));
        QCOMPARE(*m_view->pointPosition(u"E"_s), eLeft);
    }

    void fingersThatCatchNothing_data()
    {
        QTest::addColumn<bool>("onHeldPoint");
        QTest::newRow("a finger on no point") << false;
        QTest::newRow("a second finger on a point already held") << true;
    }

    void fingersThatCatchNothing()
    {
        QFETCH(bool, onHeldPoint);
        const QPointF f = at(u"F"_s);
        const QPoint firstTo(f.toPoint() + QPoint(40, 30));
        const QPoint second = onHeldPoint ? f.toPoint() + QPoint(3, 3) : QPoint(450, 40);
        QTest::touchEvent(m_view.get(), m_screen).press(0, f.toPoint());
        QTest::touchEvent(m_view.get(), m_screen).stationary(0).press(1, second);
        // The second finger moves far away, the first a little: only F moves, after the first.
        const QPointF before = *m_view->pointPosition(u"F"_s);
        QTest::touchEvent(m_view.get(), m_screen).move(0, firstTo).move(1, QPoint(100, 500));
        const QPointF moved = *m_view->pointPosition(u"F"_s);
        QVERIFY(!fixture::near(moved, before));
        QVERIFY(fixture::near(at(u"F"_s), firstTo + (f - f.toPoint()), 1e-6));
        QTest::touchEvent(m_view.get(), m_screen).release(0, firstTo).release(1, QPoint(100, 500));
        for (const QString& other : {u"E"_s, u"G"_s, u"H"_s, u"A"_s})
            QCOMPARE(*m_view->pointPosition(other),
                     fixture::storedFigure()
                         .objects[fixture::index(fixture::storedFigure(), other)]
                         .start);
    }

    void aFingerCannotTakeThePointTheMouseHolds()
    {
        const QPointF h = at(u"H"_s);
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, h.toPoint());
        QTest::touchEvent(m_view.get(), m_screen).press(0, h.toPoint());
        const QPointF before = *m_view->pointPosition(u"H"_s);
        QTest::touchEvent(m_view.get(), m_screen).move(0, QPoint(400, 400));
        QCOMPARE(*m_view->pointPosition(u"H"_s), before);
        QTest::touchEvent(m_view.get(), m_screen).release(0, QPoint(400, 400));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, h.toPoint());
    }
};

QTEST_MAIN(TestFigureTouch)
#include "tst_figure_touch.moc"
