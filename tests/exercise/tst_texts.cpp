// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts the panes show, character for character.

#include "exercise/Texts.h"

#include <QTest>

namespace
{

const QString kConstruction1 = QStringLiteral(
    "On se donne un quadrilatère ABCD. (Tu peux modifier sa forme en déplaçant les sommets du "
    "quadrilatère EFGH).");
const QString kConstruction2 = QStringLiteral(
    "On construit les images de ce quadrilatère par les symétries qui ont pour centres les milieux "
    "de ses côtés, et on continue en prenant à nouveau pour centres de symétrie les milieux des "
    "côtés des quadrilatères obtenus.");

const QString kObservation1 = QStringLiteral(
    "Si le quadrilatère n'est pas croisé, on obtient un pavage et on peut utiliser deux couleurs : "
    "les quadrilatères obtenus (images d'un quadrilatère par une symétrie centrale) ");
const QString kObservation2 = QStringLiteral(
    "sont ou bien l'image par une translation (à préciser) du quadrilatère donné, ou bien l'image "
    "par une translation (à préciser) du symétrique du quadrilatère donné par rapport au milieu "
    "d'un de ses côtés.");
const QString kObservation3 = QStringLiteral(
    "Pour le prouver, il faut démontrer qu'une symétrie centrale suivie d'une autre symétrie "
    "centrale correspond à une translation.");

// The characters the markup renderer treats as codes rather than printing.
const QString kMarkupCodes = QStringLiteral("_°/^~=>");

} // namespace

class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    void constructionText()
    {
        const QString text = ::constructionText();
        QCOMPARE(kConstruction1.size(), 108);
        QCOMPARE(kConstruction2.size(), 217);
        QCOMPARE(text, kConstruction1 + QChar(13) + kConstruction2);
        QCOMPARE(text.size(), 326);
    }

    void observationTexts()
    {
        const auto& texts = ::observationTexts();
        QCOMPARE(texts[0], kObservation1);
        QCOMPARE(texts[0].size(), 173);
        QCOMPARE(texts[1], kObservation2);
        QCOMPARE(texts[2], QChar(13) + kObservation3);
    }

    // The only code in the texts is the full stop, never before a digit, so nothing in them is
    // drawn as a sign or turned into a decimal comma.
    void textsHoldNoOtherMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("construction") << ::constructionText();
        for (int i = 0; i < 3; ++i)
            QTest::newRow(qPrintable(QStringLiteral("observation %1").arg(i + 1)))
                << ::observationTexts()[i];
    }
    void textsHoldNoOtherMarkup()
    {
        QFETCH(QString, text);
        for (qsizetype i = 0; i < text.size(); ++i) {
            QVERIFY2(!kMarkupCodes.contains(text[i]), qPrintable(text.mid(i, 20)));
            if (text[i] == u'.' && i + 1 < text.size())
                QVERIFY2(!text[i + 1].isDigit(), qPrintable(text.mid(i, 20)));
        }
    }
};

QTEST_APPLESS_MAIN(TestTexts)
#include "tst_texts.moc"
