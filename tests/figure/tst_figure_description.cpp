// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored description, byte for byte: what the program compiles in is the figure.

#include "figure/FigureReader.h"
#include "figure/StoredDescription.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the compiled-in figure text at several levels: raw bytes, decoded text, lines, and
// finally the reader. The private bytes() opens the resource directly, so that
// storedFigureDescription() can be compared with a source independent of it. The remaining slots
// start from storedFigureDescription() and split it at CR LF where they need lines. The line
// patterns are written out here rather than taken from the reader, so the two can disagree.
class TestFigureDescription : public QObject
{
    Q_OBJECT

private:
    QByteArray bytes() const
    {
        QFile file(storedFigureResource.toString());
        // An unopened file gives an empty array, which isCompiledInAsUtf8 reports as a missing
        // resource.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

private slots:
    void isCompiledInAsUtf8()
    {
        const QByteArray raw = bytes();
        QVERIFY2(!raw.isEmpty(), "the resource is missing from the build");
        const QString text = QString::fromUtf8(raw);
        // Decoding puts U+FFFD in place of invalid bytes, so encoding again would no longer give
        // the same array.
        QCOMPARE(text.toUtf8(), raw); // no invalid sequence was replaced
        QCOMPARE(storedFigureDescription(), text);
    }

    void hasTheStoredLengthAndLines()
    {
        const QString text = storedFigureDescription();
        // This counts UTF-16 units, not bytes: é, è and à are one unit each here but two bytes in
        // the resource.
        QCOMPARE(text.size(), 6364);
        const QStringList lines = text.split(u"\r\n"_s);
        QCOMPARE(lines.size(), 128);
        // Splitting into 128 pieces takes 127 CR LF pairs. With exactly 127 of each character, no
        // CR or LF can stand alone.
        QCOMPARE(text.count(u'\n'), 127); // every line end is CR LF ...
        QCOMPARE(text.count(u'\r'), 127);
        QVERIFY(!text.endsWith(u'\n')); // ... and the last line has none
        QCOMPARE(lines.last(), u"Fin de la figure"_s);
        QCOMPARE(lines.count(QString()), 6);
    }

    void usesOnlyTheExpectedCharacters()
    {
        const QString text = storedFigureDescription();
        for (QChar c : text) {
            const bool ascii = c.unicode() < 128 && (c.unicode() >= 32 || c == u'\r' || c == u'\n');
            QVERIFY2(ascii || c == u'é' || c == u'è' || c == u'à',
                     qPrintable(u"unexpected character U+%1"_s.arg(c.unicode(), 4, 16)));
        }
        for (const QString& line : text.split(u"\r\n"_s))
            QVERIFY2(!line.endsWith(u' '), qPrintable(u"trailing space: "_s + line));
    }

    // Every line is of a kind the format knows; checked apart from the reader.
    void everyLineIsOfAKnownKind()
    {
        const QString name = u"[A-Za-z][A-Za-z0-9']*"_s;
        const QString number = u"-?[0-9]+(\\.[0-9]+)?"_s;
        const QString attribute =
            u"(rouge|couleur RVB\\([0-9]{1,3},[0-9]{1,3},[0-9]{1,3}\\)|rempli avec la couleur "
            u"du bord|non dessiné|marque épaisse|nom au-dessous|nom au-dessus|nom à gauche|nom à "
            u"droite)"_s;
        // Each entry is a regular expression with placeholders: {N} for a name, {X} for a number,
        // {T} for an attribute. Parentheses without a backslash only group, so in the polygon line
        // the second {N} takes the vertices written together as one run of letters, digits and
        // primes. The empty entry admits blank lines.
        const QStringList kinds = {
            u""_s,
            u"Figure GP0"_s,
            u"Numéro de version: [0-9]+"_s,
            u"Position de {N}: Xmin: {X}, Xmax: {X}, Ymax: {X}"_s,
            u"Objet dessinable {N}, particularités: {T}(, {T})*"_s,
            u"{N} point libre"_s,
            u"   Objet libre {N}, paramètres: {X}, {X}"_s,
            u"{N} image de {N} par la translation de vecteur vec\\({N},{N}\\)"_s,
            u"{N} image de {N} par la translation transformant {N} en {N}"_s,
            u"{N} milieu du segment \\[({N})\\]"_s,
            u"{N} image de {N} par la symétrie de centre {N}"_s,
            u"{N} polygone ({N})"_s,
            u"   Objet dessinable {N}, particularités: {T}(, {T})*"_s,
            u"{N} \\(touche [A-Z]\\) position mémorisée de {N}(, {N})*"_s,
            u"   Paramètres pour {N}: {X}( {X})*"_s,
            u"Changement de cadrage interdit"_s,
            u"Options interdites: [0-9]+(-[0-9]+)?(,[0-9]+(-[0-9]+)?)*"_s,
            u"Commentaire"_s,
            u"Fin de la figure"_s,
        };
        QList<QRegularExpression> patterns;
        for (QString kind : kinds) {
            // The loop variable is a copy because replace changes the string in place.
            kind.replace(u"{N}"_s, name).replace(u"{X}"_s, number).replace(u"{T}"_s, attribute);
            // Anchoring makes the pattern cover the whole line; otherwise the empty kind would
            // match anything.
            patterns.append(QRegularExpression(QRegularExpression::anchoredPattern(kind)));
        }
        const QStringList lines = storedFigureDescription().split(u"\r\n"_s);
        for (int i = 0; i < lines.size(); ++i) {
            const bool known = std::any_of(patterns.begin(), patterns.end(), [&](const auto& p) {
                return p.match(lines[i]).hasMatch();
            });
            QVERIFY2(known, qPrintable(u"line %1 is of no known kind: "_s.arg(i + 1) + lines[i]));
        }
    }

    void isReadWithoutError()
    {
        const ReadResult result = readFigure(storedFigureDescription());
        // A failed read shows the parser's own message, which says more than a bare comparison
        // would.
        if (const auto* error = std::get_if<ParseError>(&result))
            QFAIL(qPrintable(error->toString()));
    }
};

QTEST_APPLESS_MAIN(TestFigureDescription)
#include "tst_figure_description.moc"
