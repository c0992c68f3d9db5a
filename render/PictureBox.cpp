// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PictureBox.h"

#include "render/TextMetrics.h"
#include "render/Twips.h"

#include <algorithm>

namespace
{

// One pixel each side, as a fixed single border takes.
constexpr float kBorderTwips = 2 * kTwipsPerPixel;

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

PictureBox::PictureBox(QString name, float left, float top, float width, float height, int tabIndex,
                       TextMetrics& metrics)
    : Control(std::move(name), left, top, width, height, tabIndex), m_metrics(metrics)
{
}

void PictureBox::setBorderStyle(int style)
{
    if (m_borderStyle == style)
        return;
    m_borderStyle = style;
    notifyAppearance();
}

float PictureBox::ScaleWidth() const
{
    // A border takes 30 twips in all, so a width of 3000 leaves 2970; a box narrower than its
    // border gives 0.
    return m_borderStyle == 0 ? Width() : std::max(0.0f, Width() - kBorderTwips);
}

float PictureBox::ScaleHeight() const
{
    return m_borderStyle == 0 ? Height() : std::max(0.0f, Height() - kBorderTwips);
}

void PictureBox::setFontName(const QString& face)
{
    m_font.face = face;
    notifyAppearance();
}

void PictureBox::setFontSize(float points)
{
    // Sends no notification, unlike the font name and colours, so a subscript can switch size and
    // back without one.
    m_font.size = std::max(points, kSmallestFontSize);
}

void PictureBox::setForeColor(Colour c)
{
    m_foreColor = c;
    notifyAppearance();
}

void PictureBox::setBackColor(Colour c)
{
    m_backColor = c;
    notifyAppearance();
}

float PictureBox::lineHeight() const
{
    return m_metrics.lineHeight(m_font);
}

float PictureBox::TextWidth(const QString& s) const
{
    float widest = 0;
    qsizetype start = 0;
    const QStringView all(s);
    // Runs one step past the end so that the last line is measured too. The empty piece inside a
    // CR LF pair is skipped.
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i == all.size() || isLineEnd(all[i])) {
            if (i > start)
                widest =
                    std::max(widest, m_metrics.lineWidth(m_font, all.sliced(start, i - start)));
            start = i + 1;
        }
    }
    return widest;
}

float PictureBox::TextHeight(const QString& s) const
{
    qsizetype lines = 1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A line feed right after a carriage return is not counted again: "A\r\nB" has two lines,
        // "A\n\nB" three, and an empty string one.
        if (s[i] == u'\r' || (s[i] == u'\n' && (i == 0 || s[i - 1] != u'\r')))
            ++lines;
    }
    return static_cast<float>(lines * static_cast<double>(lineHeight()));
}

// Adds one text operation for each non-empty piece between line ends, with CurrentY as its top.
// For "A\r\nB" it draws "A", steps over the pair, moves down once and draws "B" at the left edge.
// It never wraps; a caller tests the width beforehand.
void PictureBox::Print(const QString& s)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= s.size(); ++i) {
        if (i < s.size() && !isLineEnd(s[i]))
            continue;
        if (i > start) {
            const QStringView part = QStringView(s).sliced(start, i - start);
            m_image.text(m_currentX, m_currentY, part.toString(), m_font, m_foreColor);
            m_currentX = static_cast<float>(m_currentX + m_metrics.lineWidth(m_font, part));
        }
        if (i < s.size()) {
            // A CR LF pair ends one line, not two.
            if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
                ++i;
            Print();
        }
        start = i + 1;
    }
    notifyImage();
}

// Steps by the height of the font set now, so a caller restores its base font first. Nothing is
// drawn, so no notification goes out.
void PictureBox::Print()
{
    m_currentX = 0;
    m_currentY = static_cast<float>(m_currentY + lineHeight());
}

// The line methods all end here. The cursor is left at the end point, which lets LineTo and
// LineToStep continue a stroke. Without a colour the foreground colour is used; 0 is itself a
// colour, so it could not mark a missing one.
void PictureBox::drawLine(float x1, float y1, float x2, float y2, std::optional<Colour> colour)
{
    m_image.line(x1, y1, x2, y2, colour.value_or(m_foreColor), m_drawWidth);
    m_currentX = x2;
    m_currentY = y2;
    notifyImage();
}

void PictureBox::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour)
{
    drawLine(x1, y1, x2, y2, colour);
}

void PictureBox::LineStep(float x1, float y1, float dx, float dy, std::optional<Colour> colour)
{
    drawLine(x1, y1, static_cast<float>(x1 + dx), static_cast<float>(y1 + dy), colour);
}

void PictureBox::LineTo(float x2, float y2, std::optional<Colour> colour)
{
    drawLine(m_currentX, m_currentY, x2, y2, colour);
}

void PictureBox::LineToStep(float dx, float dy, std::optional<Colour> colour)
{
    drawLine(m_currentX, m_currentY, static_cast<float>(m_currentX + dx),
             static_cast<float>(m_currentY + dy), colour);
}

void PictureBox::Circle(float cx, float cy, float radius, Colour colour, float start, float end)
{
    m_image.arc(cx, cy, radius, start, end, colour, m_drawWidth);
    // The cursor goes to the centre, not to an end of the arc, so a caller that goes on with text
    // has to set it again.
    m_currentX = cx;
    m_currentY = cy;
    notifyImage();
}

// Takes the back colour and scale size as they are at this moment, and moves the cursor to the
// origin. Font and foreground colour stay.
void PictureBox::Cls()
{
    m_image.clear(m_backColor, ScaleWidth(), ScaleHeight());
    m_currentX = 0;
    m_currentY = 0;
    notifyImage();
}
