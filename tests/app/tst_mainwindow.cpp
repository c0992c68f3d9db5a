// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window on Qt's offscreen platform: where it comes up, what it shows, and that its
// widgets follow the window's controls and hand their events to its handlers.

#include "app/qt/MainWindow.h"
#include "render/PictureBox.h"
#include "render/qt/FaceLibrary.h"
#include "render/qt/PaneAccessible.h"
#include "render/qt/PaneWidget.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

// Drives a real MainWindow with clicks, keys and mouse moves, then compares the form's controls
// with the widgets that show them. The controls measure in twips and the widgets in pixels, at 15
// twips to a pixel. Tests that need the running program take it from started() and look its
// widgets up by object name with child(). Work that Qt delivers later is flushed with
// processEvents() before results are read. Progress is read from Etape, where -1 is question 1, 1
// its answer and -2 question 2.
class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    // Brings the program to its start-up state: Form_Load runs on the window's form, then the
    // pending events are handled so that layout and visibility have settled. The caller owns the
    // window, and widget pointers taken from it are valid only as long as it lives.
    std::unique_ptr<MainWindow> started()
    {
        auto w = std::make_unique<MainWindow>();
        w->form().Form_Load();
        QCoreApplication::processEvents();
        return w;
    }

    // Searches the window's immediate children only. The result is null if no child has that name
    // or if it is not a T, so a wrong type looks the same as a missing widget.
    template <typename T> T* child(MainWindow& w, const QString& name)
    {
        return w.findChild<T*>(name, Qt::FindDirectChildrenOnly);
    }

private slots:
    void comesUpAtTheOriginSizedToTheScreen()
    {
        auto w = started();
        QCOMPARE(w->windowTitle(), QStringLiteral("Brivane (1)"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowState(), Qt::WindowNoState);
        // 1600 x 1200 is 4:3, so the first pass keeps the start-up size.
        QCOMPARE(w->frameGeometry(), QRect(0, 0, 1600, 1199));
        // 1600 pixels x 15 = 24000 twips, and 1199 x 15 = 17985, one pixel short of the full
        // 18000.
        QCOMPARE(w->form().window().Width(), 24000.0f);
        QCOMPARE(w->form().window().Height(), 17985.0f);
        QCOMPARE(w->form().ChargementFini, std::int16_t(1));
        QCOMPARE(w->form().Etape, std::int16_t(-1));
    }

    void frameHasNoControlBox()
    {
        // Form_Load is not called here: the flags and the icon must be in place once the window is
        // constructed.
        MainWindow w;
        const Qt::WindowFlags f = w.windowFlags();
        QVERIFY(f & Qt::WindowTitleHint);
        QVERIFY(f & Qt::CustomizeWindowHint);
        QVERIFY(!(f & Qt::WindowSystemMenuHint));
        QVERIFY(!(f & Qt::WindowCloseButtonHint));
        QVERIFY(!(f & Qt::WindowMinMaxButtonsHint));
        // The icon is its one image of 32 x 32.
        QCOMPARE(w.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        QVERIFY(!w.windowIcon().pixmap(32).toImage().allGray());
    }

    void widgetsStandWhereTheirControlsSay()
    {
        auto w = started();
        Form1& f = w->form();
        auto* hypo = child<QWidget>(*w, QStringLiteral("PictHypo"));
        QVERIFY(hypo);
        QCOMPARE(hypo->x(), qRound(f.PictHypo.Left() / 15.0));
        QCOMPARE(hypo->y(), qRound(f.PictHypo.Top() / 15.0));
        // The position must match the rounded twips exactly, while the width may differ by a pixel
        // through rounding.
        QVERIFY(std::abs(hypo->width() - f.PictHypo.Width() / 15.0) <= 1);
        auto* figure = child<QWidget>(*w, QStringLiteral("Figure"));
        QVERIFY(figure);
        QCOMPARE(figure->toolTip(), QStringLiteral("Clique sur la figure pour l'activer"));
        // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the row below
        // it. The figure must end exactly where the observation pane begins, with no gap or
        // overlap.
        QCOMPARE(figure->geometry().bottom() + 1, qRound(f.PictDonc.Top() / 15.0));
        // The step buttons keep the place they were created at, whatever the window's size.
        auto* forward = child<QWidget>(*w, QStringLiteral("Picture1(0)"));
        auto* back = child<QWidget>(*w, QStringLiteral("Picture1(1)"));
        QCOMPARE(forward->geometry(), QRect(32, 322, 12, 18));
        QCOMPARE(back->geometry(), QRect(3, 322, 12, 18));
        QVERIFY(forward->isVisible());
        QVERIFY(!back->isVisible());
    }

    void panesShowTheirTexts()
    {
        auto w = started();
        auto* hypo = child<PaneWidget>(*w, QStringLiteral("PictHypo"));
        QVERIFY(hypo->plainText().startsWith(QStringLiteral("On se donne un quadrilatère ABCD.")));
        auto* donc = child<PaneWidget>(*w, QStringLiteral("PictDonc"));
        QVERIFY(donc->plainText().endsWith(QStringLiteral("correspond à une translation.")));
        QCOMPARE(donc->accessibleDescription(), donc->plainText());

        // The pane draws dark blue text on cream.
        const QImage image = hypo->grab().toImage();
        // Smoothed glyph edges blend with the background, so the test asks for just one pixel of
        // the pure text colour. Both loops stop at the first one found.
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = image.pixelColor(x, y) == QColor(0, 0, 128);
        QVERIFY2(ink, "no pixel of the construction pane is in its text colour");
        QCOMPARE(image.pixelColor(0, 0), QColor(255, 251, 240));
    }

    // Painting only paints: a pane tells assistive technology what its image holds once the image
    // has changed, painted or not, and once for what a pass draws rather than word by word.
    void aPaneIsDescribedWhenItsImageChanges()
    {
        // The widget is declared last and is therefore destroyed first, before the pane and the
        // faces it was given.
        FaceLibrary faces;
        PictureBox pane(QStringLiteral("PictDonc"), 0, 0, 6000, 1500, 7, faces);
        PaneWidget widget(pane, faces, nullptr); // never shown, so never painted
        pane.Print(QStringLiteral("Un quadrilatère"));
        // The empty line must not leave a trace in the description, where the two texts are joined
        // by a single space.
        pane.Print();
        pane.Print(QStringLiteral("et son image."));
        // Still empty after three Prints: the description is not updated inside the call but when
        // events are next processed, which is what merges a whole pass into one update.
        QCOMPARE(widget.accessibleDescription(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(widget.accessibleDescription(), QStringLiteral("Un quadrilatère et son image."));

        // Clearing has to drop the earlier text, or the new description would begin with it.
        pane.Cls();
        pane.Print(QStringLiteral("Un autre texte"));
        QCoreApplication::processEvents();
        QCOMPARE(widget.accessibleDescription(), QStringLiteral("Un autre texte"));
    }

    void stepButtonClickStepsForward()
    {
        auto w = started();
        auto* forward = child<QWidget>(*w, QStringLiteral("Picture1(0)"));
        QTest::mouseClick(forward, Qt::LeftButton);
        // One step forward from question 1 (-1) leads to its answer (1). The back button, hidden
        // at the start, appears with it.
        QCOMPARE(w->form().Etape, std::int16_t(1));
        QCOMPARE(w->form().Label2.Caption(), QStringLiteral("Réponse"));
        QVERIFY(child<QWidget>(*w, QStringLiteral("Picture1(1)"))->isVisible());
        QCOMPARE(forward->toolTip(),
                 QStringLiteral(" Clique ici pour passer à la question suivante "));
    }

    void closeButtonEndsTheProgram()
    {
        auto w = started();
        // The spy records only what is emitted after it is created, so it has to exist before the
        // click.
        QSignalSpy ended(w.get(), &MainWindow::programEnded);
        auto* close = child<QAbstractButton>(*w, QStringLiteral("CommandFin"));
        QVERIFY(close);
        QCOMPARE(close->accessibleName(), QStringLiteral("Quitter"));
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
    }

    void maximizeButtonLaysOutForTheNewSize()
    {
        auto w = started();
        Form1& f = w->form();
        auto* maximize = child<QAbstractButton>(*w, QStringLiteral("CommandAgrandir"));
        QTest::mouseClick(maximize, Qt::LeftButton);
        // The change of window state reaches the form through events, so they are handled before
        // its state and size are read.
        QCoreApplication::processEvents();
        QCOMPARE(f.window().WindowState(), 2);
        QCOMPARE(f.CommandAgrandir.Caption(), QStringLiteral("2"));
        // The tooltip waits for the next move over the window's own surface.
        QCOMPARE(maximize->toolTip(), QStringLiteral("Agrandir"));
        // Maximized, the window takes the full 1200 rows, and 1200 x 15 = 18000 twips. The second
        // click must bring back the 1199 rows of start-up.
        QCOMPARE(w->frameGeometry(), QRect(0, 0, 1600, 1200));
        QCOMPARE(f.window().Height(), 18000.0f);
        QTest::mouseClick(maximize, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(f.window().WindowState(), 0);
        QCOMPARE(f.CommandAgrandir.Caption(), QStringLiteral("1"));
        QCOMPARE(w->frameGeometry(), QRect(0, 0, 1600, 1199));
    }

    void mouseMovesOverTheSurfaceOnly()
    {
        auto w = started();
        Form1& f = w->form();
        // A marker value: the window's own mouse move handler sets Left back to 0, so 300 means
        // that it has not run.
        f.window().setLeft(300);
        auto* hypo = child<QWidget>(*w, QStringLiteral("PictHypo"));
        QMouseEvent overPane(QEvent::MouseMove, QPointF(5, 5), hypo->mapToGlobal(QPointF(5, 5)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Qt offers a mouse event that a widget ignores to its parent, so this also checks that a
        // move over the pane does not reach the window's handler that way.
        QApplication::sendEvent(hypo, &overPane);
        QCOMPARE(f.window().Left(), 300.0f);
        QCOMPARE(f.CommandAgrandir.ToolTipText(), QStringLiteral("Agrandir"));

        // A spot of the window's own surface: below the construction pane, left of the figure.
        const QPoint bare(2, 200);
        // Guards the choice of spot: if a layout change put a widget there, the move would no
        // longer be over the bare surface.
        QVERIFY(w->childAt(bare) == nullptr);
        QTest::mouseMove(w.get(), bare);
        QMouseEvent overSurface(QEvent::MouseMove, QPointF(bare), w->mapToGlobal(QPointF(bare)),
                                Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Sent directly, so the event has been handled when the call returns and the results can
        // be read at once.
        QApplication::sendEvent(w.get(), &overSurface);
        QCOMPARE(f.window().Left(), 0.0f);
        // The spaces tell the two texts apart: the handler writes the padded one, while the
        // start-up text has none.
        QCOMPARE(f.CommandAgrandir.ToolTipText(), QStringLiteral(" Agrandir "));
    }

    void assistiveTechnologyIsToldWhatIsThere()
    {
        // Installed before the window exists, because Qt keeps the interface it first creates for
        // an object and would not ask a factory added later.
        QAccessible::installFactory(paneAccessibleFactory);
        auto w = started();
        QAccessibleInterface* forward = QAccessible::queryAccessibleInterface(
            child<QWidget>(*w, QStringLiteral("Picture1(0)")));
        QVERIFY(forward);
        QCOMPARE(forward->role(), QAccessible::Button);
        QCOMPARE(forward->text(QAccessible::Name), QStringLiteral("Suivant"));
        // Pressing through the accessibility interface must have the same effect as a click: from
        // -1 to 1.
        forward->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w->form().Etape, std::int16_t(1));

        QAccessibleInterface* hypo =
            QAccessible::queryAccessibleInterface(child<QWidget>(*w, QStringLiteral("PictHypo")));
        QCOMPARE(hypo->role(), QAccessible::EditableText);
        QVERIFY(hypo->text(QAccessible::Value).contains(QStringLiteral("quadrilatère EFGH")));

        QAccessibleInterface* close =
            QAccessible::queryAccessibleInterface(child<QWidget>(*w, QStringLiteral("CommandFin")));
        QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Quitter"));
        // The name is the bare word and the description the padded text, so the two must not be
        // swapped or merged.
        QCOMPARE(close->text(QAccessible::Description), QStringLiteral(" Quitter "));
        QAccessible::removeFactory(paneAccessibleFactory);
    }

    void stepButtonsTakeTheKeyboard()
    {
        auto w = started();
        auto* forward = child<QWidget>(*w, QStringLiteral("Picture1(0)"));
        QTest::keyClick(forward, Qt::Key_Space);
        QCOMPARE(w->form().Etape, std::int16_t(1));
        // Space belongs to the step buttons alone. If the construction pane passed it on as a
        // step, Etape would move on to -2.
        QTest::keyClick(child<QWidget>(*w, QStringLiteral("PictHypo")), Qt::Key_Space);
        QCOMPARE(w->form().Etape, std::int16_t(1));
    }

    // A presenter's remote: Page Down and Page Up step like the step buttons, from whichever
    // widget has the keyboard, with the buttons' rules, also where a button is hidden.
    void pageKeysStepFromAnywhere_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("etape");
        QTest::addColumn<QString>("label");

        const int down = Qt::Key_PageDown;
        const int up = Qt::Key_PageUp;
        QTest::newRow("Page Down in the figure on question 1: answer 1")
            << QStringLiteral("Figure") << -1 << down << 1 << QStringLiteral("Réponse");
        QTest::newRow("Page Down in the construction pane on answer 1: question 2")
            << QStringLiteral("PictHypo") << 1 << down << -2 << QStringLiteral("Question");
        QTest::newRow("Page Up on the close button on question 2: answer 1")
            << QStringLiteral("CommandFin") << -2 << up << 1 << QStringLiteral("Réponse");
        // At either end of the sequence the key must do nothing. The expected label is therefore
        // that of the starting step, and for question 1 that is "Observations", not "Question".
        QTest::newRow("Page Up on question 1, back button hidden: nothing changes")
            << QStringLiteral("Figure") << -1 << up << -1 << QStringLiteral("Observations");
        QTest::newRow("Page Down on answer 7, forward button hidden: nothing changes")
            << QStringLiteral("PictDonc") << 7 << down << 7 << QStringLiteral("Réponse");
    }
    void pageKeysStepFromAnywhere()
    {
        QFETCH(QString, focused);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, etape);
        QFETCH(QString, label);

        auto w = started();
        // Keyboard focus takes effect only in the active window, so the test waits for activation
        // before it calls setFocus().
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Form1& f = w->form();
        // Walked there forward, as a pupil clicking would.
        while (f.Etape != start)
            f.Picture1_Click(0);
        auto* target = child<QWidget>(*w, focused);
        QVERIFY(target);
        target->setFocus();
        // Hidden, so that it shows again only if the handler ran, also where nothing changes.
        f.LabelNuméro.setVisible(false);

        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(int(f.Etape), etape);
        QCOMPARE(f.Label2.Caption(), label);
        // These are the buttons' rules: forward is hidden on answer 7 and back on question 1, with
        // both shown in between.
        QCOMPARE(child<QWidget>(*w, QStringLiteral("Picture1(0)"))->isVisible(), etape < 7);
        QCOMPARE(child<QWidget>(*w, QStringLiteral("Picture1(1)"))->isVisible(), etape != -1);
        // The step number is shown again, which is what a screen reader reads out.
        QVERIFY(f.LabelNuméro.Visible());
        // The label shows the number without its sign: -2 and 2 both read " 2 ".
        QCOMPARE(f.LabelNuméro.Caption(), QStringLiteral(" %1 ").arg(std::abs(etape)));
    }

    void tabOrderFollowsTheWindowDefinition()
    {
        auto w = started();
        QStringList order;
        QWidget* start = child<QWidget>(*w, QStringLiteral("Figure"));
        // The focus chain is a ring, so the walk stops when it is about to return to its start.
        // The limit of 10 lies above the eight names expected, so a surplus tab stop still shows
        // up in the comparison.
        for (QWidget* at = start; order.size() < 10; at = at->nextInFocusChain()) {
            // The chain also holds widgets that Tab does not stop at and widgets nested deeper;
            // both are left out. Hidden widgets remain in it, which is why the back button is
            // listed although it does not show at start-up.
            if (at->focusPolicy() & Qt::TabFocus && at->parentWidget() == w.get())
                order << at->objectName();
            if (at->nextInFocusChain() == start)
                break;
        }
        QCOMPARE(order,
                 (QStringList{QStringLiteral("Figure"), QStringLiteral("PictHypo"),
                              QStringLiteral("CommandRéduire"), QStringLiteral("CommandAgrandir"),
                              QStringLiteral("CommandFin"), QStringLiteral("PictDonc"),
                              QStringLiteral("Picture1(0)"), QStringLiteral("Picture1(1)")}));
    }

    void windowSystemReportingTheSameSizeChangesNothing()
    {
        auto w = started();
        // Start-up has already run at least one pass, so the count is compared with its value
        // before the resize and not with zero.
        const int passes = w->form().layoutPasses();
        w->resize(w->size());
        QCoreApplication::processEvents();
        QCOMPARE(w->form().layoutPasses(), passes);
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
