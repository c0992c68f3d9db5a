// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/FigureReader.h"

#include <QHash>
#include <QSet>

#include <algorithm>

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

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
constexpr QStringView attributesOf =
    u"Objet dessinable "; // the frame's at the top, others indented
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

QString quoted(QStringView text)
{
    if (text.size() > maxQuoted)
        return u"« "_s + text.left(maxQuoted).toString() + u"… »"_s;
    return u"« "_s + text.toString() + u" »"_s;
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
        why = u"nombre manquant"_s;
        return std::nullopt;
    }
    if (!wellFormed || i != text.size()) {
        why = u"nombre invalide "_s + quoted(text);
        return std::nullopt;
    }
    char buffer[64];
    if (text.size() >= qsizetype(sizeof buffer)) {
        why = u"nombre trop long "_s + quoted(text);
        return std::nullopt;
    }
    for (qsizetype k = 0; k < text.size(); ++k)
        buffer[k] = char(text[k].unicode());
    double value = 0;
    const auto [end, ec] = std::from_chars(buffer, buffer + text.size(), value);
    if (ec != std::errc() || end != buffer + text.size() || !std::isfinite(value) ||
        std::abs(value) > maxMagnitude) {
        why = u"nombre hors limites "_s + quoted(text) + u" (au plus 1000000 en valeur absolue)"_s;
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
                return u"couleur invalide "_s + quoted(item) +
                       u" : trois nombres de 0 à 255 séparés par des virgules attendus"_s;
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
                return u"« nom au-dessus » et « nom au-dessous » se contredisent"_s;
            style.nameVertical = v;
        } else if (item == keyword::nameLeft || item == keyword::nameRight) {
            const NameHorizontal h =
                item == keyword::nameLeft ? NameHorizontal::Left : NameHorizontal::Right;
            if (style.nameHorizontal != NameHorizontal::Unset && style.nameHorizontal != h)
                return u"« nom à gauche » et « nom à droite » se contredisent"_s;
            style.nameHorizontal = h;
        } else if (item.isEmpty()) {
            return u"particularité vide"_s;
        } else {
            return u"particularité inconnue "_s + quoted(item);
        }
        if (colour) {
            if (coloured)
                return u"deux couleurs données"_s;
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
                return fail(u"la première ligne doit être « Figure GP0 »"_s);
            return true;
        }
        if (m_pendingFree >= 0 && !line.startsWith(keyword::coordinatesOf)) {
            const FigureObject& point = m_figure.objects[m_pendingFree];
            return failAt(point.line, u"le point libre "_s + quoted(point.name) +
                                          u" n'a pas sa ligne de coordonnées « Objet libre "_s +
                                          point.name + u", paramètres: x, y » juste après"_s);
        }
        if (m_pendingMemorised && !line.startsWith(keyword::parametersFor)) {
            return failAt(m_figure.memorisedPosition->line,
                          u"la position mémorisée "_s +
                              quoted(m_figure.memorisedPosition->command) +
                              u" n'a pas sa ligne de paramètres juste après"_s);
        }
        if (m_lineNumber == 2) {
            if (!line.startsWith(keyword::version))
                return fail(u"« Numéro de version: » attendu juste après l'en-tête"_s);
            return readVersion(line);
        }
        if (m_ended) {
            if (!line.isEmpty())
                return fail(u"texte après « Fin de la figure »"_s);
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
            return fail(u"« Figure GP0 » ne peut être que la première ligne"_s);
        case TopLevel::Version:
            return fail(u"numéro de version déjà donné à la ligne 2"_s);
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
        return fail(u"ligne de type inconnu "_s + quoted(line));
    }

    bool finish()
    {
        const int last = int(m_lines.size());
        m_lineNumber = last;
        if (m_pendingFree >= 0 || m_pendingMemorised)
            return readLine(QStringView()); // reports the missing line
        if (!m_ended)
            return fail(u"« Fin de la figure » manquante : la description s'arrête avant"_s);
        if (!m_haveFrame)
            return fail(u"la ligne « Position de … » du cadre manque"_s);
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
            return fail(u"numéro de version invalide "_s + quoted(number));
        if (*version != 2)
            return fail(
                u"version de format %1 non prise en charge : seule la version 2 l'est"_s.arg(
                    *version));
        m_figure.formatVersion = *version;
        return true;
    }

    bool readFramePosition(QStringView line)
    {
        if (m_haveFrame)
            return fail(u"le cadre est déjà placé"_s);
        if (!m_figure.objects.isEmpty())
            return fail(u"le cadre doit être placé avant le premier objet"_s);
        QStringView rest = line.sliced(keyword::framePosition.size());
        const std::optional<QStringView> name = takeUntil(rest, keyword::xmin);
        std::optional<QStringView> xmin, xmax;
        if (name)
            xmin = takeUntil(rest, keyword::xmax);
        if (xmin)
            xmax = takeUntil(rest, keyword::ymax);
        if (!xmax)
            return fail(u"position du cadre attendue sous la forme « Position de Nom: Xmin: x, "
                        u"Xmax: x, Ymax: y »"_s);
        if (!isValidName(*name))
            return fail(u"nom de cadre invalide "_s + quoted(*name));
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
            return fail(u"Xmax doit dépasser Xmin"_s);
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
            return fail(u"particularités attendues sous la forme « Objet dessinable Nom, "
                        u"particularités: … »"_s);
        DrawingStyle* style = nullptr;
        bool* given = nullptr;
        if (whose == AttributesOf::Frame) {
            if (!m_haveFrame || *name != m_figure.frame.name) {
                if (m_index.contains(name->toString()))
                    return fail(u"les particularités de "_s + quoted(*name) +
                                u" se mettent sous sa définition, décalées de trois espaces"_s);
                return fail(quoted(*name) + u" n'est pas le cadre"_s);
            }
            if (m_haveFrameAttributes)
                return fail(u"particularités du cadre déjà données"_s);
            style = &m_figure.frame.style;
            given = &m_haveFrameAttributes;
        } else {
            const int object = m_index.value(name->toString(), -1);
            if (object < 0 || object != m_blockObject) {
                if (m_haveFrame && *name == m_figure.frame.name)
                    return fail(u"les particularités du cadre ne sont pas décalées"_s);
                return fail(u"ces particularités de "_s + quoted(*name) +
                            u" ne suivent pas sa définition"_s);
            }
            if (m_blockHasAttributes)
                return fail(u"particularités de "_s + quoted(*name) + u" déjà données"_s);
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
            return fail(u"options interdites déjà données"_s);
        const QStringView list = line.sliced(keyword::lockedOptions.size());
        if (list.isEmpty() || !isListOfOptions(list))
            return fail(u"liste d'options invalide "_s + quoted(list) +
                        u" : numéros séparés par des virgules, comme 2,6-3"_s);
        for (QStringView item : list.tokenize(u','))
            m_figure.lockedOptions.append(item.toString());
        m_haveLockedOptions = true;
        return true;
    }

    bool readMemorised(QStringView line)
    {
        if (m_figure.memorisedPosition)
            return fail(u"une seule position mémorisée est prise en charge"_s);
        if (!m_haveFrame)
            return fail(u"le cadre doit être placé avant la position mémorisée"_s);
        QStringView rest = line;
        const QStringView command = *takeUntil(rest, keyword::key);
        const std::optional<QStringView> key = takeUntil(rest, keyword::memorisedOf);
        if (!isValidName(command))
            return fail(u"nom de commande invalide "_s + quoted(command));
        if (!key)
            return fail(u"position mémorisée attendue sous la forme « Cm0 (touche R) position "
                        u"mémorisée de Nom, Nom »"_s);
        if (key->size() != 1 || !(isAsciiLetter(key->front()) || isAsciiDigit(key->front())))
            return fail(u"touche invalide "_s + quoted(*key) + u" : une lettre ou un chiffre"_s);
        MemorisedPosition memorised;
        memorised.command = command.toString();
        memorised.key = key->front().toUpper();
        memorised.line = m_lineNumber;
        m_memorisedOrder.clear();
        QSet<int> listed;
        for (QStringView name : rest.tokenize(keyword::listSeparator)) {
            if (m_haveFrame && name == m_figure.frame.name) {
                if (memorised.restoresFrame)
                    return fail(quoted(name) + u" est nommé deux fois"_s);
                memorised.restoresFrame = true;
                m_memorisedOrder.append(-1);
                continue;
            }
            const int object = resolvePoint(name);
            if (object < 0)
                return false;
            if (!m_figure.objects[object].isFree())
                return fail(quoted(name) + u" n'est pas un point libre : il ne peut pas être "
                                           u"remis en place"_s);
            if (listed.contains(object))
                return fail(quoted(name) + u" est nommé deux fois"_s);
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
            return fail(u"« Paramètres pour "_s + memorised.command + u": » attendu"_s);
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
            return fail(u"%1 nombres attendus pour %2, %3 lus"_s.arg(wanted)
                            .arg(memorised.command)
                            .arg(numbers.size()));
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
            return fail(u"une ligne décalée commence par trois espaces exactement"_s);
        if (line.startsWith(keyword::coordinatesOf))
            return readCoordinates(line);
        if (line.sliced(indent.size()).startsWith(keyword::attributesOf))
            return readAttributeLine(line.sliced(indent.size()), AttributesOf::Object);
        if (line.startsWith(keyword::parametersFor)) {
            if (!m_pendingMemorised)
                return fail(u"ces paramètres ne suivent pas une position mémorisée"_s);
            return readMemorisedParameters(line);
        }
        return fail(u"ligne de type inconnu "_s + quoted(line.sliced(indent.size())));
    }

    bool readCoordinates(QStringView line)
    {
        QStringView rest = line.sliced(keyword::coordinatesOf.size());
        const std::optional<QStringView> name = takeUntil(rest, keyword::coordinates);
        const std::optional<QStringView> x =
            name ? takeUntil(rest, keyword::listSeparator) : std::nullopt;
        if (!x)
            return fail(u"coordonnées attendues sous la forme « Objet libre Nom, paramètres: x, "
                        u"y »"_s);
        if (m_pendingFree < 0 || *name != m_figure.objects[m_pendingFree].name)
            return fail(u"ces coordonnées de "_s + quoted(*name) +
                        u" ne suivent pas la ligne « "_s + name->toString() + u" point libre »"_s);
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
            return fail(u"ligne de type inconnu "_s + quoted(line));
        if (!m_haveFrame)
            return fail(u"le cadre doit être placé avant le premier objet"_s);
        const QString key = name.toString();
        if (const int earlier = m_index.value(key, -1); earlier >= 0)
            return fail(quoted(name) +
                        u" est déjà défini à la ligne %1"_s.arg(m_figure.objects[earlier].line));
        if (name == m_figure.frame.name)
            return fail(quoted(name) + u" est déjà le nom du cadre"_s);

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
                return fail(u"le nom "_s + quoted(name) + u" commence par celui du point "_s +
                            quoted(prefix) + u" : une liste de points serait ambiguë"_s);
        }
        if (m_pointPrefixes.contains(name))
            return fail(u"le nom "_s + quoted(name) +
                        u" est le début du nom d'un autre point : une liste de points serait "
                        u"ambiguë"_s);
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
                return fail(u"« par la » attendu dans "_s + quoted(text));
            const int sourceIndex = resolvePoint(*source);
            if (sourceIndex < 0)
                return false;
            construction.parents = {sourceIndex};
            if (takePrefix(rest, keyword::translationByVector)) {
                construction.kind = ConstructionKind::TranslationByVector;
                const std::optional<QStringView> from = takeUntil(rest, u",");
                if (!from || !rest.endsWith(u')'))
                    return fail(u"vecteur attendu sous la forme « vec(P,Q) » dans "_s +
                                quoted(text));
                return appendPoint(*from, construction) &&
                       appendPoint(rest.chopped(1), construction);
            }
            if (takePrefix(rest, keyword::translationTaking)) {
                construction.kind = ConstructionKind::TranslationTaking;
                const std::optional<QStringView> from = takeUntil(rest, keyword::taking);
                if (!from)
                    return fail(u"« transformant P en Q » attendu dans "_s + quoted(text));
                return appendPoint(*from, construction) && appendPoint(rest, construction);
            }
            if (takePrefix(rest, keyword::halfTurn)) {
                construction.kind = ConstructionKind::HalfTurn;
                return appendPoint(rest, construction);
            }
            return fail(u"transformation inconnue "_s + quoted(rest));
        }
        if (takePrefix(rest, keyword::midpoint)) {
            construction.kind = ConstructionKind::Midpoint;
            if (!rest.endsWith(u']'))
                return fail(u"« ] » attendu à la fin de "_s + quoted(text));
            if (!splitPoints(rest.chopped(1), construction.parents))
                return false;
            if (construction.parents.size() != 2)
                return fail(
                    u"un segment a deux extrémités, pas %1"_s.arg(construction.parents.size()));
            return true;
        }
        if (takePrefix(rest, keyword::polygon)) {
            construction.kind = ConstructionKind::Polygon;
            if (!splitPoints(rest, construction.parents))
                return false;
            if (construction.parents.size() < 3)
                return fail(u"un polygone a au moins trois sommets, pas %1"_s.arg(
                    construction.parents.size()));
            return true;
        }
        return fail(u"définition inconnue "_s + quoted(text));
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
            fail(u"nom de point invalide "_s + quoted(name));
            return -1;
        }
        const QString key = name.toString();
        const int index = m_index.value(key, -1);
        if (index >= 0) {
            if (m_figure.objects[index].isPoint())
                return index;
            fail(quoted(name) + u" n'est pas un point"_s);
            return -1;
        }
        unknownName(name);
        return -1;
    }

    void unknownName(QStringView name)
    {
        if (m_haveFrame && name == m_figure.frame.name) {
            fail(quoted(name) + u" est le cadre, pas un point"_s);
            return;
        }
        const int definedAt = m_definitionLines.value(name.toString(), 0);
        if (definedAt == m_lineNumber)
            fail(quoted(name) + u" ne peut pas servir à sa propre définition"_s);
        else if (definedAt > 0)
            fail(quoted(name) + u" est utilisé avant sa définition (ligne %1)"_s.arg(definedAt));
        else
            fail(quoted(name) + u" n'est pas défini"_s);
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
            return fail(u"aucun point nommé"_s);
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
        fail(u"aucun point défini ne commence "_s + quoted(rest) + u" dans "_s + quoted(text));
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
