// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MarkupRenderer.h"

#include "render/PictureBox.h"
#include "render/Single.h"

#include <cmath>

namespace
{

// Walks a markup text one character at a time and turns it into Print, line and arc calls on a
// PictureBox. drawMarkup makes a writer for one text, calls enter to measure the font and prepare
// the pane, then run, which alternates a line-break test with a drawing step. The pane's cursor
// carries the state between steps: each step reads it and leaves it where the next character
// belongs. enter has to come first, since subscripts and strokes are scaled from the sizes it
// stores.
const QString kSpace = QStringLiteral(" ");

// Holds the pane and the text by reference, so both must outlive it.
class MarkupWriter
{
public:
    MarkupWriter(PictureBox& pane, const QString& text, MarkupPane kind)
        : m_pane(pane), m_text(text), m_kind(kind)
    {
    }

    void enter(bool continueAtCursor)
    {
        if (m_kind == MarkupPane::Construction) {
            measureBase();
            m_pane.setAutoRedraw(true);
            clearWithTopMargin();
            return;
        }
        m_pane.setAutoRedraw(true);
        measureBase();
        // Without the clear the cursor stays where it was, and no top margin is added.
        if (!continueAtCursor)
            clearWithTopMargin();
    }

    void run()
    {
        const qsizetype n = m_text.size();
        for (qsizetype i = 0; i < n; ++i) {
            // Tested at every character, so inside a word only its remainder is measured, from the
            // cursor's present place.
            breakLineBefore(i);
            // For "_2" drawAt returns 1, and the loop's own step then lands after the 2.
            i += drawAt(i);
        }
        m_pane.setAutoRedraw(false);
    }

private:
    // Has to run while the base font is set: subscript returns to this size after each small
    // character.
    void measureBase()
    {
        m_baseSize = m_pane.FontSize();
        m_lineUnit = m_pane.TextHeight(QStringLiteral("|"));
    }

    void clearWithTopMargin()
    {
        m_pane.Cls();
        // Cls puts the cursor at the origin, so the margin is set after it. A line unit of 200
        // twips starts the text at 60.
        m_pane.setCurrentY(sng(0.3 * m_lineUnit));
    }

    // Empty at the end of the text, which measures as 0 and prints nothing, so the sign methods
    // need no bounds test.
    QString nextChar(qsizetype i) const
    {
        return i + 1 < m_text.size() ? QString(m_text[i + 1]) : QString();
    }

    // The word that starts at i: a lone space, or the text up to the next space, or all the rest.
    QString probeAt(qsizetype i) const
    {
        if (m_text[i] == u' ')
            return kSpace;
        const qsizetype space = m_text.indexOf(u' ', i);
        return space < 0 ? m_text.mid(i) : m_text.mid(i, space - i);
    }

    // A word that would pass the right edge starts on a new line; a space never breaks.
    void breakLineBefore(qsizetype i)
    {
        const QString q = probeAt(i);
        if (q == kSpace)
            return;
        // A widened "=" is drawn wider than its glyph, so in the observation pane a word with one
        // is tested against the width it will take. The sum is rounded once, as a whole.
        const double widening = m_kind == MarkupPane::Observation && q.contains(u'=')
                                    ? 2.16 * m_pane.TextWidth(kSpace)
                                    : 0.0;
        // Only a sum beyond the edge breaks: with a scale width of 3000 and the cursor at 2500, a
        // word of 500 stays and one of 520 moves down.
        if (sng(widening + m_pane.CurrentX() + m_pane.TextWidth(q)) > m_pane.ScaleWidth())
            m_pane.Print();
    }

    // Draws the character at i; returns how many following characters it consumed.
    qsizetype drawAt(qsizetype i)
    {
        const QChar ch = m_text[i];
        const float x = m_pane.CurrentX();
        const float y = m_pane.CurrentY();
        const QString next = nextChar(i);

        switch (ch.unicode()) {
        case u'_':
            // A closing "_" prints nothing, and the skip then simply ends the loop.
            subscript(y, next);
            return 1;
        case u'.':
            // Looks only at the character after: "3.5" shows as "3,5", while a full stop before a
            // space or the end stays.
            m_pane.Print(!next.isEmpty() && next[0] >= u'0' && next[0] <= u'9'
                             ? QStringLiteral(",")
                             : QStringLiteral("."));
            return 0;
        case u'°':
            m_pane.setCurrentX(sng(x + 0.45 * spaceWidth()));
            m_pane.Print(QStringLiteral("°"));
            return 0;
        case u'/':
            if (next == QStringLiteral("/")) {
                parallelSign(x);
                return 1;
            }
            m_pane.Print(QStringLiteral("/"));
            return 0;
        case u'^':
            // Draws the hat alone and consumes nothing; the next turn prints the letter beneath
            // it.
            angleHat(x, y, next);
            return 0;
        case u'~':
            arcSign(x, y, next);
            return 0;
        case u'=':
            widenedEquals(x);
            return 0;
        case u'>':
            if (m_kind == MarkupPane::Observation)
                return slantedGreater(x, y, next == QStringLiteral("=")) ? 1 : 0;
            break;
        default:
            break;
        }
        // A carriage return also comes here, and Print turns it into a new line.
        m_pane.Print(QString(ch));
        return 0;
    }

    float spaceWidth() const { return m_pane.TextWidth(kSpace); }

    void subscript(float y, const QString& next)
    {
        // A base of 12 gives 14.4, cut to 14, then 10.5 points.
        m_pane.setFontSize(sng(std::trunc(m_baseSize * 1.2) * 0.75));
        // The drop must stay under half a line, or PaneText would read the subscript as a new
        // line.
        m_pane.setCurrentY(sng(y + 0.3 * m_lineUnit));
        m_pane.Print(next);
        // Only the height and font go back; CurrentX stays past the subscript.
        m_pane.setCurrentY(y);
        m_pane.setFontSize(m_baseSize);
    }

    void parallelSign(float x)
    {
        const float s = spaceWidth();
        const QString slash = QStringLiteral("/");
        m_pane.setCurrentX(sng(x + s));
        m_pane.Print(slash);
        // Steps back from the end of the first slash, so that the two strokes stand close
        // together.
        m_pane.setCurrentX(sng(m_pane.CurrentX() - 0.45 * s));
        m_pane.Print(slash);
        m_pane.setCurrentX(sng(m_pane.CurrentX() + s));
    }

    void angleHat(float x, float y, const QString& next)
    {
        const float e = m_pane.TextWidth(next);
        const float m = sng(x + e / 2.0);
        const float t = sng(y - m_lineUnit / 4.0);
        const float dx = sng(1.25 * e);
        const float dy = sng(m_lineUnit / 3.0);
        const Colour grey = RGB(192, 192, 192);
        // The grey strokes, 15 twips to either side, go first so that the foreground strokes lie
        // over them. For a letter 120 wide at x 1000 the peak is at 1060 and the arms end at 910
        // and 1210.
        m_pane.LineStep(sng(m + 15.0), t, -dx, dy, grey);
        m_pane.LineStep(sng(m + 15.0), t, dx, dy, grey);
        m_pane.LineStep(sng(m - 15.0), t, -dx, dy, grey);
        m_pane.LineStep(sng(m - 15.0), t, dx, dy, grey);
        m_pane.LineStep(m, t, -dx, dy, m_pane.ForeColor());
        m_pane.LineStep(m, t, dx, dy, m_pane.ForeColor());
        // Each stroke moved the cursor to its end, so it is put back for the letter.
        m_pane.setCurrentX(x);
        m_pane.setCurrentY(y);
    }

    void arcSign(float x, float y, const QString& next)
    {
        const float e = m_pane.TextWidth(next);
        const float cy = sng(y + 0.39 * m_pane.TextHeight(QStringLiteral("a")));
        m_pane.Circle(x, cy, e, m_pane.ForeColor(), 0.5235f, 2.618f);
        // Circle leaves the cursor at the arc's centre, which is lower than the text's top.
        m_pane.setCurrentX(x);
        m_pane.setCurrentY(y);
    }

    void widenedEquals(float x)
    {
        const QString equals = QStringLiteral("=");
        // Two overlapping signs set d apart read as one long one. With the gaps before and after,
        // the advance is the glyph plus 3 × 0.72 = 2.16 spaces, the widening breakLineBefore
        // allows for; change both together.
        const float d = sng(0.72 * spaceWidth());
        const float x0 = sng(x + d);
        m_pane.setCurrentX(x0);
        m_pane.Print(equals);
        m_pane.setCurrentX(sng(x0 + d));
        m_pane.Print(equals);
        m_pane.setCurrentX(sng(m_pane.CurrentX() + d));
    }

    // Returns whether it drew the greater-than-or-equal sign, which consumes the "=".
    bool slantedGreater(float x, float y, bool orEqual)
    {
        const float a = m_pane.TextWidth(QStringLiteral("a"));
        const float u = m_pane.TextWidth(QStringLiteral("_"));
        const float h = m_lineUnit;
        m_pane.setCurrentX(sng(x + a / 2.0));
        const float x1 = m_pane.CurrentX();
        // With a line unit of 240 the strokes run from y + 60 to y + 120 and back to y + 180; the
        // extra one for "or equal" rises from y + 220 to y + 160, parallel to the second.
        m_pane.LineStep(x1, sng(y + h / 4.0), u, sng(h / 4.0));
        m_pane.LineToStep(-u, sng(h / 4.0));
        if (orEqual) {
            m_pane.setCurrentX(x1);
            m_pane.setCurrentY(sng(m_pane.CurrentY() + h / 6.0));
            m_pane.LineToStep(u, sng(-h / 4.0));
        }
        // The cast keeps the whole sum in double, so it is rounded once.
        m_pane.setCurrentX(sng(static_cast<double>(x1) + u + a));
        m_pane.setCurrentY(y);
        return orEqual;
    }

    PictureBox& m_pane;
    const QString& m_text;
    MarkupPane m_kind;
    float m_baseSize = 0;
    float m_lineUnit = 0;
};

} // namespace

void drawMarkup(PictureBox& pane, const QString& text, MarkupPane kind, bool continueAtCursor)
{
    MarkupWriter writer(pane, text, kind);
    writer.enter(continueAtCursor);
    writer.run();
}
