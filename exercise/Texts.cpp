// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/Texts.h"

#include <QCoreApplication>

// Built once, after any translator is installed: the layout draws it on every pass.
const QString& constructionText()
{
    static const QString text =
        //: The construction pane's first sentence, addressed to the pupil. Every text of the
        //: panes is drawn in their markup: "_" lowers the next character as a subscript, "^" and
        //: "~" put an angle hat or an arc over it, "//" is the parallel sign, "=" is widened,
        //: ">" (in the observations) is a slanted sign, and a full stop before a digit is drawn
        //: as a decimal comma; these texts use only full stops, never before a digit.
        QCoreApplication::translate("Texts",
                                    "On se donne un quadrilatère ABCD. (Tu peux modifier sa forme "
                                    "en déplaçant les sommets du quadrilatère EFGH).") +
        QChar(13) +
        //: The construction pane's second sentence, after a line break (markup as in the first).
        QCoreApplication::translate("Texts",
                                    "On construit les images de ce quadrilatère par les symétries "
                                    "qui ont pour centres les milieux de ses côtés, et on continue "
                                    "en prenant à nouveau pour centres de symétrie les milieux des "
                                    "côtés des quadrilatères obtenus.");
    return text;
}

const std::array<QString, 3>& observationTexts()
{
    static const std::array<QString, 3> texts = {
        //: The observation pane's text, first of three parts drawn one after the other: it
        //: stops in mid sentence, after a space, and the second part goes on (markup as in the
        //: construction pane's first sentence).
        QCoreApplication::translate("Texts",
                                    "Si le quadrilatère n'est pas croisé, on obtient un pavage et "
                                    "on peut utiliser deux couleurs : les quadrilatères obtenus "
                                    "(images d'un quadrilatère par une symétrie centrale) "),
        //: The observation pane's text, second part: the end of the first sentence.
        QCoreApplication::translate("Texts",
                                    "sont ou bien l'image par une translation (à préciser) du "
                                    "quadrilatère donné, ou bien l'image par une translation (à "
                                    "préciser) du symétrique du quadrilatère donné par rapport au "
                                    "milieu d'un de ses côtés."),
        QChar(13) +
            //: The observation pane's text, third part, after a line break: what remains to
            //: be proved.
            QCoreApplication::translate("Texts",
                                        "Pour le prouver, il faut démontrer qu'une symétrie "
                                        "centrale suivie d'une autre symétrie centrale correspond "
                                        "à une translation."),
    };
    return texts;
}
