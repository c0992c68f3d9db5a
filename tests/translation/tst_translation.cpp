// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the program shows or says goes through Qt's translation where it stands, so that a
// translation needs no change to the code: under a translator that marks whatever it is asked
// for, every caption, tooltip, accessible name and description, pane text, step notice and
// message of the figure's reader comes back marked.

#include "app/qt/MainWindow.h"
#include "figure/FigureReader.h"
#include "figure/qt/FigureView.h"
#include "render/qt/LabelWidget.h"
#include "render/qt/PaneWidget.h"

#include <QAbstractButton>
#include <QSet>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace
{

// Puts every text it is asked for between ⟦ and ⟧, and remembers the contexts it was asked in.
class MarkingTranslator final : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        contexts.insert(QString::fromUtf8(context));
        return u"⟦"_s + QString::fromUtf8(sourceText) + u"⟧"_s;
    }
    mutable QSet<QString> contexts;
};

bool marked(const QString& text)
{
    return text.contains(u"⟦"_s) && text.contains(u"⟧"_s);
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

    MarkingTranslator m_translator;

    // Every text of the window a user can see or hear, by where it is.
    static QStringList unmarkedTexts(MainWindow& w)
    {
        QStringList unmarked;
        auto check = [&unmarked](const QWidget* widget, const char* what, const QString& text) {
            if (!text.isEmpty() && !marked(text))
                unmarked << u"%1's %2: '%3'"_s.arg(widget->objectName(), QLatin1String(what), text);
        };
        check(&w, "title", w.windowTitle());
        check(&w, "accessible name", w.accessibleName());
        for (const QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            check(c, "tooltip", c->toolTip());
            check(c, "accessible name", c->accessibleName());
            // The logo's mark is a signature, not words.
            if (c->objectName() == u"PictLogo")
                continue;
            check(c, "accessible description", c->accessibleDescription());
            if (const auto* pane = qobject_cast<const PaneWidget*>(c))
                check(c, "text", pane->plainText());
        }
        return unmarked;
    }

private slots:
    void initTestCase()
    {
        // Before anything asks for a text: the panes' texts are built once.
        QCoreApplication::installTranslator(&m_translator);
    }

    void everyTextOfTheWindowIsTranslated()
    {
        MainWindow w;
        w.form().Form_Load();
        QCoreApplication::processEvents();
        QStringList unmarked = unmarkedTexts(w);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u'\n')));

        // A step renames the label, gives the forward button its tooltip and shows the notice.
        w.form().Picture1_Click(0);
        QCoreApplication::processEvents();
        QVERIFY(marked(w.form().Label2.Caption()));
        auto* notice = w.findChild<LabelWidget*>(u"LabelNuméro"_s);
        QVERIFY(notice && notice->announces());
        QVERIFY2(marked(notice->accessibleName()), qPrintable(notice->accessibleName()));
        unmarked = unmarkedTexts(w);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u'\n')));

        // The maximize button's tooltip as a mouse move over the window sets it, in both states.
        w.form().Form_MouseMove(0, 0, 0, 0);
        QVERIFY(marked(w.form().CommandAgrandir.ToolTipText()));
        w.form().CommandAgrandir_Click();
        w.form().Form_MouseMove(0, 0, 0, 0);
        QVERIFY(marked(w.form().CommandAgrandir.ToolTipText()));
    }

    void theFigureSaysInTranslatedWords()
    {
        FigureView view(FigureViewSettings{});
        QVERIFY(marked(view.accessibleName()));
        QVERIFY2(marked(view.description()), qPrintable(view.description()));
        QTest::keyClick(&view, Qt::Key_F);
        QVERIFY2(marked(view.selectionInWords()), qPrintable(view.selectionInWords()));
    }

    // What the reader says of a description it cannot read, and the view that shows it.
    void theReadersMessagesAreTranslated_data()
    {
        QTest::addColumn<QString>("description");
        QTest::newRow("no header") << u"Figure"_s;
        QTest::newRow("a number that is not one") << u"Figure GP0\r\nNuméro de version: x"_s;
        QTest::newRow("an unknown line quoted")
            << u"Figure GP0\r\nNuméro de version: 2\r\nPosition de O: Xmin: 0, Xmax: 1, Ymax: 1\r\n"
               "une ligne inconnue"_s;
    }
    void theReadersMessagesAreTranslated()
    {
        QFETCH(QString, description);
        const ReadResult read = readFigure(description);
        const ParseError* error = std::get_if<ParseError>(&read);
        QVERIFY(error);
        QVERIFY2(marked(error->message), qPrintable(error->message));
        QVERIFY2(error->toString().startsWith(u"⟦ligne"_s), qPrintable(error->toString()));
    }

    // Each text is asked for in the context of the part of the program it belongs to, which a
    // translation's file is sorted by.
    void textsAreAskedForInTheirContexts()
    {
        {
            MainWindow w;
            w.form().Form_Load();
            w.form().Picture1_Click(0);
            QCoreApplication::processEvents();
            (void)qobject_cast<FigureView*>(&w.figureView())->description();
            (void)std::get<ParseError>(readFigure(u"Figure"_s)).toString();
        }
        for (const char* context : {"Form1", "Stepping", "Texts", "MainWindow", "FigureView",
                                    "FigureInWords", "FigureReader", "ParseError", "LabelWidget"})
            QVERIFY2(m_translator.contexts.contains(QString::fromUtf8(context)), context);
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
