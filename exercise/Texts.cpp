// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/Texts.h"

// Built once: the layout draws it on every pass.
const QString& constructionText()
{
    static const QString text =
        QStringLiteral("On se donne un quadrilatère ABCD. (Tu peux modifier sa forme en "
                       "déplaçant les sommets du quadrilatère EFGH).") +
        QChar(13) +
        QStringLiteral("On construit les images de ce quadrilatère par les symétries qui ont "
                       "pour centres les milieux de ses côtés, et on continue en prenant à "
                       "nouveau pour centres de symétrie les milieux des côtés des "
                       "quadrilatères obtenus.");
    return text;
}

const std::array<QString, 3>& observationTexts()
{
    static const std::array<QString, 3> texts = {
        QStringLiteral("Si le quadrilatère n'est pas croisé, on obtient un pavage et on peut "
                       "utiliser deux couleurs : les quadrilatères obtenus (images d'un "
                       "quadrilatère par une symétrie centrale) "),
        QStringLiteral("sont ou bien l'image par une translation (à préciser) du quadrilatère "
                       "donné, ou bien l'image par une translation (à préciser) du symétrique du "
                       "quadrilatère donné par rapport au milieu d'un de ses côtés."),
        QChar(13) + QStringLiteral("Pour le prouver, il faut démontrer qu'une symétrie centrale "
                                   "suivie d'une autre symétrie centrale correspond à une "
                                   "translation."),
    };
    return texts;
}
