// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the window, in-process: roles, names, which label labels
// which pane, the panes' text line by line, and the events a step sends.

#include "app/qt/MainWindow.h"
#include "app/qt/WindowAccessible.h"
#include "figure/qt/FigureAccessible.h"
#include "render/qt/LabelAccessible.h"
#include "render/qt/PaneAccessible.h"
#include "render/qt/PaneWidget.h"

#include <QAccessible>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// What the tests keep of one event. The values are copied while the handler runs, so they can be
// compared long after the event has gone and still give the name as it stood then.
struct Heard {
    QString object; // object name of the widget the event is about
    QAccessible::Event type;
    QString name; // the object's accessible name when the event came
    QAccessible::Role role;
};

// Shared by all tests, because Qt's update handler is a plain function with no context argument.
// record() appends to it and wasHeard() searches it, so what a test finds is whatever came after
// the last clear().
std::vector<Heard> heard;

void record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    // Without an interface there is neither name nor role to keep, so the event is dropped.
    if (!iface)
        return;
    // A notice of the figure has no object of its own: it is told by its parent's.
    QObject* object = event->object()   ? event->object()
                      : iface->parent() ? iface->parent()->object()
                                        : nullptr;
    heard.push_back({object ? object->objectName() : QString(), event->type(),
                     iface->text(QAccessible::Name), iface->role()});
}

// Looks for a match anywhere in the log, so neither order nor number of events is checked. The
// default name is a null QString, which matches an event of any name; a given name must match in
// full.
bool wasHeard(const QString& object, QAccessible::Event type, const QString& name = {})
{
    for (const Heard& h : heard) {
        if (h.object == object && h.type == type && (name.isNull() || h.name == name))
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test function and each
// of its data rows, so no row sees the window state another one left.
class AccessibilityTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;

    QWidget* widget(const QString& name)
    {
        auto* w = m_window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        // QVERIFY returns without a value and so cannot stand in a function that returns a
        // pointer. qFatal ends the whole run instead, and callers can use the result without a
        // null check.
        if (!w)
            qFatal("no widget %s", qPrintable(name));
        return w;
    }
    // Qt caches the interface and owns it: don't delete it. Asking twice for the same living
    // widget gives the same pointer, which labelsLabelTheirPanes() relies on when it compares
    // interfaces.
    QAccessibleInterface* iface(const QString& name)
    {
        return QAccessible::queryAccessibleInterface(widget(name));
    }

private slots:
    void initTestCase()
    {
        // The factories must be in place before the first window exists. Qt keeps the interface it
        // first makes for an object, so a factory installed later would not be asked about that
        // object again.
        QAccessible::installFactory(windowAccessibleFactory);
        QAccessible::installFactory(paneAccessibleFactory);
        QAccessible::installFactory(labelAccessibleFactory);
        QAccessible::installFactory(figureAccessibleFactory);
        QAccessible::installUpdateHandler(record);
    }

    void init()
    {
        m_window = std::make_unique<MainWindow>();
        // Nothing here calls show(): the wait below succeeds only because building the window and
        // loading the form bring it onto the screen.
        m_window->form().Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The bridge comes up once it has found the accessibility bus.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "no accessibility bus: run under xvfb_accessibility.sh", 20000);
        // Comes last, so that the events of start-up are forgotten and a test hears only what it
        // causes itself.
        heard.clear();
    }

    // init() builds its new window before it assigns it, so without this reset the old window
    // would still be alive beside the new one, sending events to the same log.
    void cleanup() { m_window.reset(); }

    void rolesAndNames_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("construction pane, named by its label")
            << u"PictHypo"_s << QAccessible::EditableText << u"Construction"_s;
        QTest::newRow("observation pane, named by its label")
            << u"PictDonc"_s << QAccessible::EditableText << u"Observations"_s;
        QTest::newRow("Label1 is a label")
            << u"Label1"_s << QAccessible::StaticText << u"Construction"_s;
        QTest::newRow("Label2 is a label")
            << u"Label2"_s << QAccessible::StaticText << u"Observations"_s;
        QTest::newRow("the step number, not yet shown, tells nothing")
            << u"LabelNuméro"_s << QAccessible::Notification << QString();
        QTest::newRow("forward step button")
            << u"Picture1(0)"_s << QAccessible::Button << u"Suivant"_s;
    }

    void rolesAndNames()
    {
        // This local hides the method widget() for the rest of the function; iface() takes the
        // string and does the lookup.
        QFETCH(QString, widget);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface* i = iface(widget);
        QVERIFY(i);
        QCOMPARE(i->role(), role);
        QCOMPARE(i->text(QAccessible::Name), name);
    }

    void theWindowIsAWindowWithItsTitle()
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_window.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), u"Brivane (1)"_s);
        // findChildren() pays no heed to visibility, so hidden children count too and must have
        // their place in the accessible tree.
        QCOMPARE(window->childCount(),
                 int(m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size()));
    }

    void aTextPaneCannotBeChanged()
    {
        QAccessibleInterface* hypo = iface(u"PictHypo"_s);
        // The role of a pane is EditableText, so it is this state, and the lack of an editable
        // interface below, that tells a screen reader the text cannot be changed.
        QVERIFY(hypo->state().readOnly);
        QVERIFY(hypo->state().multiLine);
        QVERIFY(hypo->state().focusable);
        QVERIFY(hypo->textInterface());
        QVERIFY(!hypo->editableTextInterface());
        QVERIFY(!iface(u"Picture1(0)"_s)->textInterface());
    }

    void labelsLabelTheirPanes_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("pane");
        QTest::newRow("Label1 labels the construction pane") << u"Label1"_s << u"PictHypo"_s;
        QTest::newRow("Label2 labels the observation pane") << u"Label2"_s << u"PictDonc"_s;
    }

    void labelsLabelTheirPanes()
    {
        QFETCH(QString, label);
        QFETCH(QString, pane);
        // The relation tells what the returned object is to the one asked: Label asked of a pane
        // yields its label, and Labelled asked of a label yields its pane. Both directions are
        // checked, each with exactly one partner.
        const auto labelledBy = iface(pane)->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first, iface(label));
        QCOMPARE(labelledBy.first().second, QAccessible::Label);
        const auto labelFor = iface(label)->relations(QAccessible::Labelled);
        QCOMPARE(labelFor.size(), 1);
        QCOMPARE(labelFor.first().first, iface(pane));
        QCOMPARE(labelFor.first().second, QAccessible::Labelled);
    }

    void readsATextPaneLineByLine_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("firstWords");
        QTest::addColumn<QString>("lastWords");
        QTest::newRow("construction") << u"PictHypo"_s << u"On se donne un quadrilatère ABCD."_s
                                      << u"des quadrilatères obtenus."_s;
        QTest::newRow("observations") << u"PictDonc"_s << u"Si le quadrilatère n'est pas"_s
                                      << u"correspond à une translation."_s;
    }

    void readsATextPaneLineByLine()
    {
        QFETCH(QString, pane);
        QFETCH(QString, firstWords);
        QFETCH(QString, lastWords);
        QAccessibleTextInterface* text = iface(pane)->textInterface();
        const int count = text->characterCount();
        const QString all = text->text(0, count);
        QVERIFY(all.startsWith(firstWords));
        QVERIFY(all.endsWith(lastWords));

        // Walking line after line gives back the whole text, each line where it was drawn:
        // one below the other, inside the pane.
        const QRect paneOnScreen(widget(pane)->mapToGlobal(QPoint()), widget(pane)->size());
        QString walked;
        int start = -1, end = -1, lines = 0, lastTop = -1;
        QString line = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        while (start >= 0) {
            // Each line must start where the text walked so far ends, with no gap or overlap. If
            // the first line had 40 characters, line break included, the second would have to
            // start at 40.
            QCOMPARE(start, walked.size());
            walked += line;
            const QRect first = text->characterRect(start);
            QVERIFY2(paneOnScreen.contains(first), qPrintable(line));
            QVERIFY(first.top() > lastTop);
            lastTop = first.top();
            // The way back must agree: the point in the middle of a character's rectangle leads to
            // that character's offset.
            QCOMPARE(text->offsetAtPoint(first.center()), start);
            ++lines;
            // The offset is passed by value, so start can be both the argument and the place for
            // the result. After the last line it becomes -1, which ends the loop.
            line = text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
        }
        QCOMPARE(walked, all);
        QVERIFY2(lines >= 3, qPrintable(QString::number(lines)));
        // The offset just past the last character is a valid caret position and must still give a
        // line, whereas nothing comes before the first line, which start = -1 reports.
        QVERIFY(!text->textAtOffset(count, QAccessible::LineBoundary, &start, &end).isEmpty());
        text->textBeforeOffset(0, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, -1);
    }

    void wordsAndSentencesAreQtsOwn()
    {
        QAccessibleTextInterface* text = iface(u"PictHypo"_s)->textInterface();
        // The text opens with "On se donne un quadrilatère", so the word is found at 15 and the
        // offset is 18, inside the word, on its "d". The three boundaries are all asked from
        // there.
        const int at = text->text(0, text->characterCount()).indexOf(u"quadrilatère"_s) + 3;
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(at, QAccessible::WordBoundary, &start, &end).trimmed(),
                 u"quadrilatère"_s);
        QCOMPARE(text->textAtOffset(at, QAccessible::SentenceBoundary, &start, &end).trimmed(),
                 u"On se donne un quadrilatère ABCD."_s);
        QCOMPARE(text->textAtOffset(at, QAccessible::CharBoundary, &start, &end), u"d"_s);
    }

    void arrowKeysReadOnLineByLine()
    {
        QWidget* hypo = widget(u"PictHypo"_s);
        QAccessibleTextInterface* text = iface(u"PictHypo"_s)->textInterface();
        hypo->setFocus();
        QCOMPARE(text->cursorPosition(), 0);
        int start = -1, end = -1;
        // Only start is of use here: it is where the second line begins, and so where one press of
        // Down must put the caret.
        text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end);
        QTest::keyClick(hypo, Qt::Key_Down);
        QCOMPARE(text->cursorPosition(), start);
        QVERIFY(wasHeard(u"PictHypo"_s, QAccessible::TextCaretMoved));
        QTest::keyClick(hypo, Qt::Key_Up);
        QCOMPARE(text->cursorPosition(), 0);
        QTest::keyClick(hypo, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(text->cursorPosition(), text->characterCount());
        QCOMPARE(m_window->form().Etape, std::int16_t(-1)); // no key of a pane steps
    }

    void aStepIsToldToAssistiveTechnology_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("announced");
        QTest::newRow("first step: answer 1") << 1 << u"Réponse"_s << u"Réponse 1"_s;
        QTest::newRow("second step: question 2") << 2 << u"Question"_s << u"Question 2"_s;
        QTest::newRow("third step: answer 2") << 3 << u"Réponse"_s << u"Réponse 2"_s;
    }

    void aStepIsToldToAssistiveTechnology()
    {
        QFETCH(int, steps);
        QFETCH(QString, caption);
        QFETCH(QString, announced);
        QWidget* forward = widget(u"Picture1(0)"_s);
        forward->setFocus();
        // Clearing before each press leaves only the last step's events. On the third step, the
        // "Réponse" heard at the first would otherwise satisfy the caption checks even if nothing
        // were sent.
        for (int i = 0; i < steps; ++i) {
            heard.clear();
            QTest::keyClick(forward, Qt::Key_Space);
        }
        QCOMPARE(iface(u"PictDonc"_s)->text(QAccessible::Name), caption);
        QVERIFY(wasHeard(u"PictDonc"_s, QAccessible::NameChanged, caption));
        QVERIFY(wasHeard(u"Label2"_s, QAccessible::NameChanged, caption));
        QVERIFY(wasHeard(u"LabelNuméro"_s, QAccessible::ObjectShow, announced));
        QAccessibleInterface* f = iface(u"Picture1(0)"_s);
        QCOMPARE(f->text(QAccessible::Description), forward->toolTip());
        QVERIFY(wasHeard(u"Picture1(0)"_s, QAccessible::DescriptionChanged));
    }

    void aStepThatLeadsNowhereRenamesNothing()
    {
        // Back on question 1 leads nowhere (its button is hidden there, but a handler may run).
        QWidget* forward = widget(u"Picture1(0)"_s);
        // One step forward and one back end on question 1 again, but now with the number
        // announced: straight after loading, LabelNuméro still has no name.
        QTest::keyClick(forward, Qt::Key_Space);
        QTest::keyClick(widget(u"Picture1(1)"_s), Qt::Key_Space);
        heard.clear();
        m_window->form().Picture1_Click(1);
        QVERIFY(!wasHeard(u"PictDonc"_s, QAccessible::NameChanged));
        QVERIFY(!wasHeard(u"LabelNuméro"_s, QAccessible::ObjectShow));
        QCOMPARE(iface(u"LabelNuméro"_s)->text(QAccessible::Name), u"Question 1"_s);
    }

    void theFigureSaysWhatItShowsAndWhichPointIsSelected()
    {
        QWidget* figure = widget(u"Figure"_s);
        QAccessibleInterface* i = iface(u"Figure"_s);
        QVERIFY(i->text(QAccessible::Description).startsWith(u"Quadrilatère ABCD"_s));
        QCOMPARE(figure->toolTip(), u"Clique sur la figure pour l'activer"_s);
        figure->setFocus();
        // The key selects point F, and the description then opens with its coordinates. Right adds
        // 0.10 to x, from −5,42 to −5,32, and leaves y alone. The expected strings use the true
        // minus sign and a decimal comma.
        QTest::keyClick(figure, Qt::Key_F);
        QVERIFY(wasHeard(u"Figure"_s, QAccessible::DescriptionChanged));
        QVERIFY2(i->text(QAccessible::Description).startsWith(u"F : x = −5,42 ; y = 1,33."_s),
                 qPrintable(i->text(QAccessible::Description)));
        heard.clear();
        QTest::keyClick(figure, Qt::Key_Right);
        QVERIFY(wasHeard(u"Figure"_s, QAccessible::DescriptionChanged));
        QVERIFY(i->text(QAccessible::Description).startsWith(u"F : x = −5,32 ; y = 1,33."_s));
        // ... and the notice that screen readers read out says it alone.
        QVERIFY(wasHeard(u"Figure"_s, QAccessible::ObjectShow, u"F : x = −5,32 ; y = 1,33"_s));
        // The notice is a child interface with no object of its own, so record() files it under
        // "Figure". It stays a child after Escape and only turns invisible.
        QCOMPARE(i->childCount(), 1);
        QCOMPARE(i->child(0)->role(), QAccessible::Notification);
        QTest::keyClick(figure, Qt::Key_Escape);
        QVERIFY(i->child(0)->state().invisible);
        QVERIFY(!i->text(QAccessible::Description).contains(u"F : "_s));
    }

    void theFocusMarkMovesNoGlyph_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("focus by Tab") << 0;
        QTest::newRow("focus given by the window, then a key") << 1;
    }

    void theFocusMarkMovesNoGlyph()
    {
        QFETCH(int, how);
        // hasFocus() is true only in the active window, so the test waits for activation before it
        // moves the focus about.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QWidget* hypo = widget(u"PictHypo"_s);
        widget(u"Figure"_s)->setFocus();
        // Taken while the figure has the focus, so this is the pane without a mark, against which
        // each later picture is compared.
        const QImage before = hypo->grab().toImage();
        if (how == 0) {
            hypo->setFocus(Qt::TabFocusReason);
        } else {
            // As the window buttons give it: no mark for a pupil with a mouse ...
            hypo->setFocus(Qt::OtherFocusReason);
            QVERIFY(hypo->hasFocus());
            QCOMPARE(hypo->grab().toImage(), before);
            QTest::keyClick(hypo, Qt::Key_Down); // ... until the keyboard is used there
        }
        QVERIFY(hypo->hasFocus());
        const QImage after = hypo->grab().toImage();
        // The loop reads both pictures at the same coordinates, so their sizes must agree first.
        QCOMPARE(after.size(), before.size());
        int edge = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                // The mark may touch only the outermost ring of pixels. In the second row Down has
                // also moved the caret, so a caret drawn within the text would fail here too.
                const bool onEdge =
                    x == 0 || y == 0 || x == after.width() - 1 || y == after.height() - 1;
                if (after.pixel(x, y) == before.pixel(x, y))
                    continue;
                QVERIFY2(onEdge, qPrintable(u"pixel %1, %2 changed"_s.arg(x).arg(y)));
                ++edge;
            }
        }
        // Counts the changed pixels of the ring, and so allows a dotted mark: a pane of 400 x 100
        // has 996 edge pixels, and changing every second one gives 498.
        QVERIFY2(edge > 100, "no focus mark");
    }
};

// The class is declared in a .cpp file, so the code moc generates for it has to be included here,
// after the declaration it needs.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
