// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/FigureReader.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

#include <cmath>

namespace
{

// Bounds that keep every later computation finite and every name split cheap.
constexpr double maxMagnitude = 1e6;
constexpr double minFrameWidth = 1e-6;
constexpr qsizetype maxNameLength = 32;
constexpr qsizetype maxQuoted = 40;

// The description's own words, each written once: the lines' keywords, the separators inside a
// line, the constructions and the attributes.
namespace keyword
{
constexpr QStringView header = u"Figure GP0";
constexpr QStringView version = u"Numéro de version: ";
constexpr QStringView framePosition = u"Position de ";
constexpr QStringView xmin = u": Xmin: ";
constexpr QStringView xmax = u", Xmax: ";
constexpr QStringView ymax = u", Ymax: ";
// The frame's attributes at the top level, an object's indented under its definition.
constexpr QStringView attributesOf = u"Objet dessinable ";
constexpr QStringView attributes = u", particularités: ";
constexpr QStringView framingLock = u"Changement de cadrage interdit";
constexpr QStringView lockedOptions = u"Options interdites: ";
constexpr QStringView comment = u"Commentaire";
constexpr QStringView end = u"Fin de la figure";
constexpr QStringView key = u" (touche ";
constexpr QStringView memorisedOf = u") position mémorisée de ";
constexpr QStringView indent = u"   ";
constexpr QStringView coordinatesOf = u"   Objet libre ";
constexpr QStringView coordinates = u", paramètres: ";
constexpr QStringView parametersFor = u"   Paramètres pour ";
constexpr QStringView listSeparator = u", ";

constexpr QStringView freePoint = u"point libre";
constexpr QStringView imageOf = u"image de ";
constexpr QStringView by = u" par la ";
constexpr QStringView translationByVector = u"translation de vecteur vec(";
constexpr QStringView translationTaking = u"translation transformant ";
constexpr QStringView taking = u" en ";
constexpr QStringView halfTurn = u"symétrie de centre ";
constexpr QStringView midpoint = u"milieu du segment [";
constexpr QStringView polygon = u"polygone ";

constexpr QStringView red = u"rouge";
constexpr QStringView colourRgb = u"couleur RVB(";
constexpr QStringView filled = u"rempli avec la couleur du bord";
constexpr QStringView hidden = u"non dessiné";
constexpr QStringView thickMark = u"marque épaisse";
constexpr QStringView nameAbove = u"nom au-dessus";
constexpr QStringView nameBelow = u"nom au-dessous";
constexpr QStringView nameLeft = u"nom à gauche";
constexpr QStringView nameRight = u"nom à droite";
} // namespace keyword

// The translation context of the reader's messages, for the functions outside the reader. A
// message says what is wrong with a line of the description; the words in « » are the
// description's own, which stay as they are.
struct FigureReader {
    Q_DECLARE_TR_FUNCTIONS(FigureReader)
};

// A piece of the description quoted in a message, cut short when long.
QString quoted(QStringView text)
{
    if (text.size() > maxQuoted)
        //: A piece of the description that a message quotes, cut short.
        return FigureReader::tr("« %1… »").arg(text.left(maxQuoted));
    //: A piece of the description that a message quotes.
    return FigureReader::tr("« %1 »").arg(text);
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isValidName(QStringView name)
{
    if (name.isEmpty() || name.size() > maxNameLength || !isAsciiLetter(name.front()))
        return false;
    for (QChar c : name) {
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'\'')
            return false;
    }
    return true;
}

// Takes the text before the first `separator` and moves `text` past it.
std::optional<QStringView> takeUntil(QStringView& text, QStringView separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return std::nullopt;
    const QStringView before = text.left(at);
    text = text.sliced(at + separator.size());
    return before;
}

bool takePrefix(QStringView& text, QStringView prefix)
{
    if (!text.startsWith(prefix))
        return false;
    text = text.sliced(prefix.size());
    return true;
}

// A number as the description writes it: an optional "-", digits, optionally "." and digits.
std::optional<double> readNumber(QStringView text, QString& why)
{
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'-')
        ++i;
    const qsizetype intStart = i;
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    bool wellFormed = i > intStart;
    if (wellFormed && i < text.size() && text[i] == u'.') {
        const qsizetype fracStart = ++i;
        while (i < text.size() && isAsciiDigit(text[i]))
            ++i;
        wellFormed = i > fracStart;
    }
    if (text.isEmpty()) {
        //: A number of the description is missing.
        why = FigureReader::tr("nombre manquant");
        return std::nullopt;
    }
    if (!wellFormed || i != text.size()) {
        //: A number written otherwise than with digits, a "-" and a ".": the text quoted.
        why = FigureReader::tr("nombre invalide %1").arg(quoted(text));
        return std::nullopt;
    }
    char buffer[64];
    if (text.size() >= qsizetype(sizeof buffer)) {
        //: A number with too many digits to read: the text quoted.
        why = FigureReader::tr("nombre trop long %1").arg(quoted(text));
        return std::nullopt;
    }
    for (qsizetype k = 0; k < text.size(); ++k)
        buffer[k] = char(text[k].unicode());
    // Qt's reader, as std::from_chars would: the nearest double, in the C locale whatever the
    // user's (emscripten's C++ library has no from_chars for doubles).
    bool ok = false;
    const double value = QByteArrayView(buffer, text.size()).toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > maxMagnitude) {
        //: A number too large for the figure: the text quoted.
        why = FigureReader::tr("nombre hors limites %1 (au plus 1000000 en valeur absolue)")
                  .arg(quoted(text));
        return std::nullopt;
    }
    return value;
}

std::optional<int> readByte(QStringView text)
{
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > 255)
        return std::nullopt;
    return value;
}

// Returns an empty string on success, else what is wrong.
QString readAttributes(QStringView text, DrawingStyle& style)
{
    bool coloured = false;
    for (QStringView item : text.tokenize(keyword::listSeparator)) {
        std::optional<Rgb> colour;
        if (item == keyword::red) {
            colour = Rgb{255, 0, 0};
        } else if (item.startsWith(keyword::colourRgb) && item.endsWith(u')')) {
            const QStringView inside = item.sliced(keyword::colourRgb.size()).chopped(1);
            std::optional<int> parts[3];
            int count = 0;
            for (QStringView part : inside.tokenize(u',')) {
                if (count < 3)
                    parts[count] = readByte(part);
                ++count;
            }
            if (count != 3 || !parts[0] || !parts[1] || !parts[2])
                //: A colour "couleur RVB(r,g,b)" that is not three numbers from 0 to 255: the text
                //: quoted.
                return FigureReader::tr(
                           "couleur invalide %1 : trois nombres de 0 à 255 séparés par des "
                           "virgules attendus")
                    .arg(quoted(item));
            colour = Rgb{quint8(*parts[0]), quint8(*parts[1]), quint8(*parts[2])};
        } else if (item == keyword::filled) {
            style.filled = true;
        } else if (item == keyword::hidden) {
            style.hidden = true;
        } else if (item == keyword::thickMark) {
            style.thickMark = true;
        } else if (item == keyword::nameAbove || item == keyword::nameBelow) {
            const NameVertical v =
                item == keyword::nameAbove ? NameVertical::Above : NameVertical::Below;
            if (style.nameVertical != NameVertical::Unset && style.nameVertical != v)
                //: A point's name asked both above and below it.
                return FigureReader::tr("« nom au-dessus » et « nom au-dessous » se contredisent");
            style.nameVertical = v;
        } else if (item == keyword::nameLeft || item == keyword::nameRight) {
            const NameHorizontal h =
                item == keyword::nameLeft ? NameHorizontal::Left : NameHorizontal::Right;
            if (style.nameHorizontal != NameHorizontal::Unset && style.nameHorizontal != h)
                //: A point's name asked both left and right of it.
                return FigureReader::tr("« nom à gauche » et « nom à droite » se contredisent");
            style.nameHorizontal = h;
        } else if (item.isEmpty()) {
            //: An empty item in a list of attributes (two commas in a row).
            return FigureReader::tr("particularité vide");
        } else {
            //: An attribute the description does not know: the text quoted.
            return FigureReader::tr("particularité inconnue %1").arg(quoted(item));
        }
        if (colour) {
            if (coloured)
                //: Two colours given to one object.
                return FigureReader::tr("deux couleurs données");
            coloured = true;
            style.colour = colour;
        }
    }
    return {};
}

bool isListOfOptions(QStringView text)
{
    for (QStringView item : text.tokenize(u',')) {
        qsizetype i = 0;
        auto digits = [&] {
            const qsizetype from = i;
            while (i < item.size() && isAsciiDigit(item[i]))
                ++i;
            return i > from;
        };
        if (!digits())
            return false;
        if (i < item.size() && item[i] == u'-') {
            ++i;
            if (!digits())
                return false;
        }
        if (i != item.size())
            return false;
    }
    return true;
}

enum class TopLevel {
    Empty,
    Header,
    Version,
    FramePosition,
    FrameAttributes,
    FramingLock,
    LockedOptions,
    Comment,
    End,
    Memorised,
    Object,
    Indented,
};

TopLevel classify(QStringView line)
{
    if (line.isEmpty())
        return TopLevel::Empty;
    if (line.front() == u' ')
        return TopLevel::Indented;
    if (line == keyword::header)
        return TopLevel::Header;
    if (line.startsWith(keyword::version))
        return TopLevel::Version;
    if (line.startsWith(keyword::framePosition))
        return TopLevel::FramePosition;
    if (line.startsWith(keyword::attributesOf))
        return TopLevel::FrameAttributes;
    if (line == keyword::framingLock)
        return TopLevel::FramingLock;
    if (line.startsWith(keyword::lockedOptions))
        return TopLevel::LockedOptions;
    if (line == keyword::comment)
        return TopLevel::Comment;
    if (line == keyword::end)
        return TopLevel::End;
    const qsizetype space = line.indexOf(u' ');
    if (space > 0 && line.sliced(space).startsWith(keyword::key))
        return TopLevel::Memorised;
    return TopLevel::Object;
}

class Reader
{
    Q_DECLARE_TR_FUNCTIONS(FigureReader)

public:
    explicit Reader(QStringView text)
    {
        qsizetype start = 0;
        while (true) {
            const qsizetype end = text.indexOf(u'\n', start);
            QStringView line = text.sliced(start, (end < 0 ? text.size() : end) - start);
            if (line.endsWith(u'\r'))
                line.chop(1);
            m_lines.append(line);
            if (end < 0)
                break;
            start = end + 1;
        }
    }

    ReadResult run()
    {
        findDefinitions();
        for (int i = 0; i < m_lines.size(); ++i) {
            m_lineNumber = i + 1;
            if (!readLine(m_lines[i]))
                return *m_error;
        }
        if (!finish())
            return *m_error;
        return std::move(m_figure);
    }

private:
    // Where every name is defined, so that a name used too early can be told from an unknown one.
    void findDefinitions()
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            const QStringView line = m_lines[i];
            const TopLevel kind = classify(line);
            if (kind == TopLevel::Comment)
                break;
            if (kind != TopLevel::Object || i == 0)
                continue;
            const QStringView name = line.left(line.indexOf(u' '));
            if (isValidName(name) && !m_definitionLines.contains(name.toString()))
                m_definitionLines.insert(name.toString(), i + 1);
        }
    }

    bool fail(QString message) { return failAt(m_lineNumber, std::move(message)); }

    bool failAt(int line, QString message)
    {
        m_error = ParseError{line, std::move(message)};
        return false;
    }

    bool readLine(QStringView line)
    {
        if (m_lineNumber == 1) {
            if (line != keyword::header)
                //: The description does not start with its header line.
                return fail(tr("la première ligne doit être « Figure GP0 »"));
            return true;
        }
        if (m_pendingFree >= 0 && !line.startsWith(keyword::coordinatesOf)) {
            const FigureObject& point = m_figure.objects[m_pendingFree];
            //: A free point's line not followed by its coordinates: the point's name quoted, then
            //: the line expected, with the name in it.
            return failAt(point.line, tr("le point libre %1 n'a pas sa ligne de coordonnées "
                                         "« Objet libre %2, paramètres: x, y » juste après")
                                          .arg(quoted(point.name), point.name));
        }
        if (m_pendingMemorised && !line.startsWith(keyword::parametersFor)) {
            //: A memorised position not followed by its parameters: its command's name quoted.
            return failAt(m_figure.memorisedPosition->line,
                          tr("la position mémorisée %1 n'a pas sa ligne de paramètres juste après")
                              .arg(quoted(m_figure.memorisedPosition->command)));
        }
        if (m_lineNumber == 2) {
            if (!line.startsWith(keyword::version))
                //: The second line is not the format's version.
                return fail(tr("« Numéro de version: » attendu juste après l'en-tête"));
            return readVersion(line);
        }
        if (m_ended) {
            if (!line.isEmpty())
                //: Something written after the description's last line.
                return fail(tr("texte après « Fin de la figure »"));
            return true;
        }
        if (m_inComment) {
            if (line == keyword::end)
                m_ended = true;
            else
                m_commentLines.append(line);
            return true;
        }

        const TopLevel kind = classify(line);
        if (kind != TopLevel::Indented)
            m_blockObject = -1;
        switch (kind) {
        case TopLevel::Empty:
            return true;
        case TopLevel::Header:
            //: The header line written again further down.
            return fail(tr("« Figure GP0 » ne peut être que la première ligne"));
        case TopLevel::Version:
            //: The version line written again further down.
            return fail(tr("numéro de version déjà donné à la ligne 2"));
        case TopLevel::FramePosition:
            return readFramePosition(line);
        case TopLevel::FrameAttributes:
            return readAttributeLine(line, AttributesOf::Frame);
        case TopLevel::FramingLock:
            m_figure.framingLocked = true;
            return true;
        case TopLevel::LockedOptions:
            return readLockedOptions(line);
        case TopLevel::Comment:
            m_inComment = true;
            return true;
        case TopLevel::End:
            m_ended = true;
            return true;
        case TopLevel::Memorised:
            return readMemorised(line);
        case TopLevel::Object:
            return readObject(line);
        case TopLevel::Indented:
            return readIndented(line);
        }
        //: A line the description's grammar has no place for: the line quoted.
        return fail(tr("ligne de type inconnu %1").arg(quoted(line)));
    }

    bool finish()
    {
        const int last = int(m_lines.size());
        m_lineNumber = last;
        if (m_pendingFree >= 0 || m_pendingMemorised)
            return readLine(QStringView()); // reports the missing line
        if (!m_ended)
            //: The description ends without its last line.
            return fail(tr("« Fin de la figure » manquante : la description s'arrête avant"));
        if (!m_haveFrame)
            //: The description never places its frame.
            return fail(tr("la ligne « Position de … » du cadre manque"));
        while (!m_commentLines.isEmpty() && m_commentLines.front().isEmpty())
            m_commentLines.removeFirst();
        while (!m_commentLines.isEmpty() && m_commentLines.back().isEmpty())
            m_commentLines.removeLast();
        for (int i = 0; i < m_commentLines.size(); ++i) {
            if (i > 0)
                m_figure.comment += u'\n';
            m_figure.comment += m_commentLines[i];
        }
        return true;
    }

    bool readVersion(QStringView line)
    {
        const QStringView number = line.sliced(keyword::version.size());
        const std::optional<int> version =
            number.size() <= 4 && !number.isEmpty() &&
                    std::all_of(number.begin(), number.end(), isAsciiDigit)
                ? std::optional<int>(number.toInt())
                : std::nullopt;
        if (!version)
            //: The version is not a number: the text quoted.
            return fail(tr("numéro de version invalide %1").arg(quoted(number)));
        if (*version != 2)
            //: A version of the format other than 2: its number.
            return fail(tr("version de format %1 non prise en charge : seule la version 2 l'est")
                            .arg(*version));
        m_figure.formatVersion = *version;
        return true;
    }

    bool readFramePosition(QStringView line)
    {
        if (m_haveFrame)
            //: The frame placed a second time.
            return fail(tr("le cadre est déjà placé"));
        if (!m_figure.objects.isEmpty())
            //: An object defined, or the frame placed, after the first object.
            return fail(tr("le cadre doit être placé avant le premier objet"));
        QStringView rest = line.sliced(keyword::framePosition.size());
        const std::optional<QStringView> name = takeUntil(rest, keyword::xmin);
        std::optional<QStringView> xmin, xmax;
        if (name)
            xmin = takeUntil(rest, keyword::xmax);
        if (xmin)
            xmax = takeUntil(rest, keyword::ymax);
        if (!xmax)
            //: The frame's line written otherwise than its form.
            return fail(tr("position du cadre attendue sous la forme « Position de Nom: Xmin: x, "
                           "Xmax: x, Ymax: y »"));
        if (!isValidName(*name))
            //: The frame's name is not a name (a letter, then letters, digits or '): quoted.
            return fail(tr("nom de cadre invalide %1").arg(quoted(*name)));
        double values[3];
        const QStringView texts[3] = {*xmin, *xmax, rest};
        for (int i = 0; i < 3; ++i) {
            QString why;
            const std::optional<double> value = readNumber(texts[i], why);
            if (!value)
                return fail(why);
            values[i] = *value;
        }
        if (!(values[1] - values[0] >= minFrameWidth))
            //: A frame with no width.
            return fail(tr("Xmax doit dépasser Xmin"));
        m_figure.frame.name = name->toString();
        m_figure.frame.xmin = values[0];
        m_figure.frame.xmax = values[1];
        m_figure.frame.ymax = values[2];
        m_haveFrame = true;
        return true;
    }

    enum class AttributesOf { Frame, Object };

    // "Objet dessinable Nom, particularités: …": the frame's at the top level, an object's
    // indented under its definition (`line` without the indent).
    bool readAttributeLine(QStringView line, AttributesOf whose)
    {
        QStringView rest = line.sliced(keyword::attributesOf.size());
        const std::optional<QStringView> name = takeUntil(rest, keyword::attributes);
        if (!name)
            //: An attribute line written otherwise than its form.
            return fail(tr("particularités attendues sous la forme « Objet dessinable Nom, "
                           "particularités: … »"));
        DrawingStyle* style = nullptr;
        bool* given = nullptr;
        if (whose == AttributesOf::Frame) {
            if (!m_haveFrame || *name != m_figure.frame.name) {
                if (m_index.contains(name->toString()))
                    //: An object's attributes written at the top level: its name quoted.
                    return fail(tr("les particularités de %1 se mettent sous sa définition, "
                                   "décalées de trois espaces")
                                    .arg(quoted(*name)));
                //: Attributes at the top level for a name that is not the frame's: quoted.
                return fail(tr("%1 n'est pas le cadre").arg(quoted(*name)));
            }
            if (m_haveFrameAttributes)
                //: The frame's attributes given twice.
                return fail(tr("particularités du cadre déjà données"));
            style = &m_figure.frame.style;
            given = &m_haveFrameAttributes;
        } else {
            const int object = m_index.value(name->toString(), -1);
            if (object < 0 || object != m_blockObject) {
                if (m_haveFrame && *name == m_figure.frame.name)
                    //: The frame's attributes written indented, as an object's are.
                    return fail(tr("les particularités du cadre ne sont pas décalées"));
                //: An object's attributes away from its definition: its name quoted.
                return fail(
                    tr("ces particularités de %1 ne suivent pas sa définition").arg(quoted(*name)));
            }
            if (m_blockHasAttributes)
                //: An object's attributes given twice: its name quoted.
                return fail(tr("particularités de %1 déjà données").arg(quoted(*name)));
            style = &m_figure.objects[object].style;
            given = &m_blockHasAttributes;
        }
        const QString why = readAttributes(rest, *style);
        if (!why.isEmpty())
            return fail(why);
        *given = true;
        return true;
    }

    bool readLockedOptions(QStringView line)
    {
        if (m_haveLockedOptions)
            //: The line of locked options given twice.
            return fail(tr("options interdites déjà données"));
        const QStringView list = line.sliced(keyword::lockedOptions.size());
        if (list.isEmpty() || !isListOfOptions(list))
            //: A list of locked options that is not numbers and ranges: the list quoted.
            return fail(tr("liste d'options invalide %1 : numéros séparés par des virgules, "
                           "comme 2,6-3")
                            .arg(quoted(list)));
        for (QStringView item : list.tokenize(u','))
            m_figure.lockedOptions.append(item.toString());
        m_haveLockedOptions = true;
        return true;
    }

    bool readMemorised(QStringView line)
    {
        if (m_figure.memorisedPosition)
            //: A second memorised position.
            return fail(tr("une seule position mémorisée est prise en charge"));
        if (!m_haveFrame)
            //: A memorised position before the frame is placed.
            return fail(tr("le cadre doit être placé avant la position mémorisée"));
        QStringView rest = line;
        const QStringView command = *takeUntil(rest, keyword::key);
        const std::optional<QStringView> key = takeUntil(rest, keyword::memorisedOf);
        if (!isValidName(command))
            //: A memorised position's command is not a name: quoted.
            return fail(tr("nom de commande invalide %1").arg(quoted(command)));
        if (!key)
            //: A memorised position's line written otherwise than its form.
            return fail(tr("position mémorisée attendue sous la forme « Cm0 (touche R) position "
                           "mémorisée de Nom, Nom »"));
        if (key->size() != 1 || !(isAsciiLetter(key->front()) || isAsciiDigit(key->front())))
            //: A memorised position's key that is not one letter or digit: quoted.
            return fail(tr("touche invalide %1 : une lettre ou un chiffre").arg(quoted(*key)));
        MemorisedPosition memorised;
        memorised.command = command.toString();
        memorised.key = key->front().toUpper();
        memorised.line = m_lineNumber;
        m_memorisedOrder.clear();
        QSet<int> listed;
        for (QStringView name : rest.tokenize(keyword::listSeparator)) {
            if (m_haveFrame && name == m_figure.frame.name) {
                if (memorised.restoresFrame)
                    //: A point, or the frame, listed twice in a memorised position: its name
                    //: quoted.
                    return fail(tr("%1 est nommé deux fois").arg(quoted(name)));
                memorised.restoresFrame = true;
                m_memorisedOrder.append(-1);
                continue;
            }
            const int object = resolvePoint(name);
            if (object < 0)
                return false;
            if (!m_figure.objects[object].isFree())
                //: A memorised position lists a point that is constructed: its name quoted.
                return fail(tr("%1 n'est pas un point libre : il ne peut pas être remis en place")
                                .arg(quoted(name)));
            if (listed.contains(object))
                //: A point, or the frame, listed twice in a memorised position: its name quoted.
                return fail(tr("%1 est nommé deux fois").arg(quoted(name)));
            listed.insert(object);
            m_memorisedOrder.append(object);
        }
        m_figure.memorisedPosition = memorised;
        m_pendingMemorised = true;
        return true;
    }

    bool readMemorisedParameters(QStringView line)
    {
        MemorisedPosition& memorised = *m_figure.memorisedPosition;
        QStringView rest = line.sliced(keyword::parametersFor.size());
        const std::optional<QStringView> command = takeUntil(rest, u": ");
        if (!command || *command != memorised.command)
            //: The parameters' line of a memorised position names another command: the one
            //: expected.
            return fail(tr("« Paramètres pour %1: » attendu").arg(memorised.command));
        QList<double> numbers;
        for (QStringView text : rest.tokenize(u' ')) {
            QString why;
            const std::optional<double> number = readNumber(text, why);
            if (!number)
                return fail(why);
            numbers.append(*number);
        }
        const qsizetype wanted = 2 * m_memorisedOrder.size() + (memorised.restoresFrame ? 1 : 0);
        if (numbers.size() != wanted)
            //: A memorised position's parameters are too many or too few: how many are wanted, the
            //: command's name, how many were read.
            return fail(tr("%1 nombres attendus pour %2, %3 lus")
                            .arg(QString::number(wanted), memorised.command,
                                 QString::number(numbers.size())));
        qsizetype at = 0;
        for (int object : m_memorisedOrder) {
            if (object < 0) {
                for (double& parameter : memorised.frameParameters)
                    parameter = numbers[at++];
            } else {
                memorised.points.append({object, QPointF(numbers[at], numbers[at + 1])});
                at += 2;
            }
        }
        m_pendingMemorised = false;
        return true;
    }

    bool readIndented(QStringView line)
    {
        const QStringView indent = keyword::indent;
        if (!line.startsWith(indent) || line.size() == indent.size() || line[indent.size()] == u' ')
            //: An indented line indented by other than three spaces.
            return fail(tr("une ligne décalée commence par trois espaces exactement"));
        if (line.startsWith(keyword::coordinatesOf))
            return readCoordinates(line);
        if (line.sliced(indent.size()).startsWith(keyword::attributesOf))
            return readAttributeLine(line.sliced(indent.size()), AttributesOf::Object);
        if (line.startsWith(keyword::parametersFor)) {
            if (!m_pendingMemorised)
                //: A parameters' line with no memorised position before it.
                return fail(tr("ces paramètres ne suivent pas une position mémorisée"));
            return readMemorisedParameters(line);
        }
        //: An indented line the grammar has no place for: the line quoted, without its indent.
        return fail(tr("ligne de type inconnu %1").arg(quoted(line.sliced(indent.size()))));
    }

    bool readCoordinates(QStringView line)
    {
        QStringView rest = line.sliced(keyword::coordinatesOf.size());
        const std::optional<QStringView> name = takeUntil(rest, keyword::coordinates);
        const std::optional<QStringView> x =
            name ? takeUntil(rest, keyword::listSeparator) : std::nullopt;
        if (!x)
            //: A coordinates' line written otherwise than its form.
            return fail(tr("coordonnées attendues sous la forme « Objet libre Nom, paramètres: x, "
                           "y »"));
        if (m_pendingFree < 0 || *name != m_figure.objects[m_pendingFree].name)
            //: Coordinates away from their free point's line: the point's name quoted, then the
            //: line expected, with the name in it.
            return fail(tr("ces coordonnées de %1 ne suivent pas la ligne « %2 point libre »")
                            .arg(quoted(*name), name->toString()));
        QString why;
        const std::optional<double> xValue = readNumber(*x, why);
        if (!xValue)
            return fail(why);
        const std::optional<double> yValue = readNumber(rest, why);
        if (!yValue)
            return fail(why);
        m_figure.objects[m_pendingFree].start = QPointF(*xValue, *yValue);
        m_pendingFree = -1;
        return true;
    }

    bool readObject(QStringView line)
    {
        const qsizetype space = line.indexOf(u' ');
        const QStringView name = space < 0 ? line : line.left(space);
        if (space < 0 || !isValidName(name))
            //: A line the description's grammar has no place for: the line quoted.
            return fail(tr("ligne de type inconnu %1").arg(quoted(line)));
        if (!m_haveFrame)
            //: An object defined, or the frame placed, after the first object.
            return fail(tr("le cadre doit être placé avant le premier objet"));
        const QString key = name.toString();
        if (const int earlier = m_index.value(key, -1); earlier >= 0)
            //: A name defined twice: the name quoted, then the line of its first definition.
            return fail(tr("%1 est déjà défini à la ligne %2")
                            .arg(quoted(name), QString::number(m_figure.objects[earlier].line)));
        if (name == m_figure.frame.name)
            //: An object given the frame's name: quoted.
            return fail(tr("%1 est déjà le nom du cadre").arg(quoted(name)));

        FigureObject object;
        object.name = key;
        object.line = m_lineNumber;
        if (!readDefinition(line.sliced(space + 1), object.construction))
            return false;
        if (object.isPoint() && !claimPointName(key))
            return false;

        const int index = int(m_figure.objects.size());
        m_index.insert(key, index);
        m_figure.objects.append(std::move(object));
        m_blockObject = index;
        m_blockHasAttributes = false;
        if (m_figure.objects.back().isFree())
            m_pendingFree = index;
        return true;
    }

    // Point names must stay prefix-free, or a run of names like "ABa06a05" could split two ways.
    bool claimPointName(const QString& name)
    {
        for (qsizetype length = 1; length < name.size(); ++length) {
            const QString prefix = name.left(length);
            if (m_pointNames.contains(prefix))
                //: A point's name that begins with another point's name (names run together in a
                //: list of points): both quoted.
                return fail(tr("le nom %1 commence par celui du point %2 : une liste de points "
                               "serait ambiguë")
                                .arg(quoted(name), quoted(prefix)));
        }
        if (m_pointPrefixes.contains(name))
            //: A point's name that begins another point's name: quoted.
            return fail(tr("le nom %1 est le début du nom d'un autre point : une liste de points "
                           "serait ambiguë")
                            .arg(quoted(name)));
        m_pointNames.insert(name);
        for (qsizetype length = 1; length < name.size(); ++length)
            m_pointPrefixes.insert(name.left(length));
        return true;
    }

    bool readDefinition(QStringView text, Construction& construction)
    {
        QStringView rest = text;
        if (text == keyword::freePoint) {
            construction.kind = ConstructionKind::FreePoint;
            return true;
        }
        if (takePrefix(rest, keyword::imageOf)) {
            const std::optional<QStringView> source = takeUntil(rest, keyword::by);
            if (!source)
                //: An image's definition without the transformation's word: the definition quoted.
                return fail(tr("« par la » attendu dans %1").arg(quoted(text)));
            const int sourceIndex = resolvePoint(*source);
            if (sourceIndex < 0)
                return false;
            construction.parents = {sourceIndex};
            if (takePrefix(rest, keyword::translationByVector)) {
                construction.kind = ConstructionKind::TranslationByVector;
                const std::optional<QStringView> from = takeUntil(rest, u",");
                if (!from || !rest.endsWith(u')'))
                    //: A translation's vector written otherwise than its form: the definition
                    //: quoted.
                    return fail(
                        tr("vecteur attendu sous la forme « vec(P,Q) » dans %1").arg(quoted(text)));
                return appendPoint(*from, construction) &&
                       appendPoint(rest.chopped(1), construction);
            }
            if (takePrefix(rest, keyword::translationTaking)) {
                construction.kind = ConstructionKind::TranslationTaking;
                const std::optional<QStringView> from = takeUntil(rest, keyword::taking);
                if (!from)
                    //: A translation written otherwise than its form: the definition quoted.
                    return fail(tr("« transformant P en Q » attendu dans %1").arg(quoted(text)));
                return appendPoint(*from, construction) && appendPoint(rest, construction);
            }
            if (takePrefix(rest, keyword::halfTurn)) {
                construction.kind = ConstructionKind::HalfTurn;
                return appendPoint(rest, construction);
            }
            //: A transformation the description does not know: quoted.
            return fail(tr("transformation inconnue %1").arg(quoted(rest)));
        }
        if (takePrefix(rest, keyword::midpoint)) {
            construction.kind = ConstructionKind::Midpoint;
            if (!rest.endsWith(u']'))
                //: A midpoint's segment not closed by "]": the definition quoted.
                return fail(tr("« ] » attendu à la fin de %1").arg(quoted(text)));
            if (!splitPoints(rest.chopped(1), construction.parents))
                return false;
            if (construction.parents.size() != 2)
                //: A segment with other than two ends: how many it has.
                return fail(
                    tr("un segment a deux extrémités, pas %1").arg(construction.parents.size()));
            return true;
        }
        if (takePrefix(rest, keyword::polygon)) {
            construction.kind = ConstructionKind::Polygon;
            if (!splitPoints(rest, construction.parents))
                return false;
            if (construction.parents.size() < 3)
                //: A polygon with fewer than three vertices: how many it has.
                return fail(tr("un polygone a au moins trois sommets, pas %1")
                                .arg(construction.parents.size()));
            return true;
        }
        //: A definition the description does not know: quoted.
        return fail(tr("définition inconnue %1").arg(quoted(text)));
    }

    bool appendPoint(QStringView name, Construction& construction)
    {
        const int index = resolvePoint(name);
        if (index < 0)
            return false;
        construction.parents.append(index);
        return true;
    }

    // The index of a defined point, or -1 with the error set.
    int resolvePoint(QStringView name)
    {
        if (!isValidName(name)) {
            //: A point's name that is not a name: quoted.
            fail(tr("nom de point invalide %1").arg(quoted(name)));
            return -1;
        }
        const QString key = name.toString();
        const int index = m_index.value(key, -1);
        if (index >= 0) {
            if (m_figure.objects[index].isPoint())
                return index;
            //: A name used as a point that is a polygon's: quoted.
            fail(tr("%1 n'est pas un point").arg(quoted(name)));
            return -1;
        }
        unknownName(name);
        return -1;
    }

    void unknownName(QStringView name)
    {
        if (m_haveFrame && name == m_figure.frame.name) {
            //: The frame's name used as a point's: quoted.
            fail(tr("%1 est le cadre, pas un point").arg(quoted(name)));
            return;
        }
        const int definedAt = m_definitionLines.value(name.toString(), 0);
        if (definedAt == m_lineNumber)
            //: A point used in its own definition: its name quoted.
            fail(tr("%1 ne peut pas servir à sa propre définition").arg(quoted(name)));
        else if (definedAt > 0)
            //: A point used before the line that defines it: its name quoted, then that line.
            fail(tr("%1 est utilisé avant sa définition (ligne %2)")
                     .arg(quoted(name), QString::number(definedAt)));
        else
            //: A name defined nowhere: quoted.
            fail(tr("%1 n'est pas défini").arg(quoted(name)));
    }

    // Splits names written together ("ABa06a05") into the points already defined.
    bool splitPoints(QStringView text, QList<int>& points)
    {
        qsizetype at = 0;
        while (at < text.size()) {
            const qsizetype longest = std::min(maxNameLength, text.size() - at);
            int found = -1;
            qsizetype foundLength = 0;
            for (qsizetype length = 1; length <= longest && found < 0; ++length) {
                const QString candidate = text.sliced(at, length).toString();
                if (m_pointNames.contains(candidate)) {
                    found = m_index.value(candidate);
                    foundLength = length;
                }
            }
            if (found < 0) {
                diagnoseSplit(text, at);
                return false;
            }
            points.append(found);
            at += foundLength;
        }
        if (points.isEmpty())
            //: A list of points with no point in it.
            return fail(tr("aucun point nommé"));
        return true;
    }

    void diagnoseSplit(QStringView text, qsizetype at)
    {
        const QStringView rest = text.sliced(at);
        // The longest name that starts here tells the most: a polygon, the frame, a later point.
        for (qsizetype length = std::min(maxNameLength, rest.size()); length > 0; --length) {
            const QStringView candidate = rest.left(length);
            if (!isValidName(candidate))
                continue;
            const QString key = candidate.toString();
            if (m_index.contains(key) || m_definitionLines.contains(key) ||
                (m_haveFrame && candidate == m_figure.frame.name)) {
                resolvePoint(candidate);
                return;
            }
        }
        //: A run of points' names that does not split into defined points: where it fails, then
        //: the whole run, both quoted.
        fail(tr("aucun point défini ne commence %1 dans %2").arg(quoted(rest), quoted(text)));
    }

    QList<QStringView> m_lines;
    Figure m_figure;
    std::optional<ParseError> m_error;
    int m_lineNumber = 0;

    QHash<QString, int> m_definitionLines;
    QHash<QString, int> m_index;
    QSet<QString> m_pointNames;
    QSet<QString> m_pointPrefixes;

    bool m_haveFrame = false;
    bool m_haveFrameAttributes = false;
    bool m_haveLockedOptions = false;
    bool m_inComment = false;
    bool m_ended = false;
    QList<QStringView> m_commentLines;

    int m_blockObject = -1; // the object whose indented lines may follow
    bool m_blockHasAttributes = false;
    int m_pendingFree = -1; // a free point whose coordinates must come next
    bool m_pendingMemorised = false;
    QList<int> m_memorisedOrder; // listed objects, -1 for the frame
};

} // namespace

ReadResult readFigure(QStringView text)
{
    return Reader(text).run();
}
