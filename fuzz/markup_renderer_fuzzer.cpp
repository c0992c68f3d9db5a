// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text, in either pane, at any width: the renderer ends, leaves the font size as it found it
// and its drawing mode off, and never writes outside its own image.

#include "render/MarkupRenderer.h"
#include "render/PictureBox.h"
#include "render/TextMetrics.h"

#include <cstdint>
#include <cstdlib>

namespace
{

// Widths that differ from character to character, in proportion to the size, like a real face.
class VaryingMetrics final : public TextMetrics
{
public:
    float lineWidth(const FontSpec& font, QStringView line) override
    {
        double units = 0;
        for (QChar c : line)
            units += 4 + c.unicode() % 9;
        return static_cast<float>(units * font.size);
    }
    float lineHeight(const FontSpec& font) override { return 20 * font.size; }
};

// The markup's codes and a few plain characters, so that most inputs say something.
constexpr char16_t kAlphabet[] = u"ab AZ09_./^~=>°\r\n,:é";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    VaryingMetrics metrics;
    PictureBox pane(QStringLiteral("pane"), 0, 0, 60.0f * data[0], 600, 0, metrics);
    pane.setFontSize(0.75f * (1 + data[1] % 24));
    const MarkupPane kind = data[2] & 1 ? MarkupPane::Observation : MarkupPane::Construction;
    const bool goOn = data[2] & 2;

    QString text;
    for (std::size_t i = 3; i < size; ++i)
        text += QChar(kAlphabet[data[i] % (sizeof kAlphabet / sizeof kAlphabet[0] - 1)]);

    const float size0 = pane.FontSize();
    drawMarkup(pane, text, kind, goOn);
    drawMarkup(pane, text, kind, true);
    if (pane.FontSize() != size0 || pane.AutoRedraw())
        std::abort();
    return 0;
}
