// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/FaceLibrary.h"

#include <QGlyphRun>
#include <QPainter>
#include <QResource>

namespace
{

// Measures and draws text with three embedded faces. Each face is loaded at its design size, and
// glyph numbers and advances are cached per character in design units; lineWidth and add both
// scale these same advances, so text is drawn as wide as it was measured. For drawing, add gathers
// characters into a Run and draw paints them in one call, with a copy of the face at the wanted
// pixel size that sized keeps for reuse.
constexpr float kTwipsPerPoint = 20.0f;
// 12 points are 16 pixels or 240 twips.
constexpr float kPixelsPerPoint = 96.0f / 72.0f;

// The program stores the faces uncompressed, so each is read in place, where the program is
// mapped: no copy at start-up. A compressed copy (another target's) is unpacked instead.
QRawFont loadFace(const QString& resource)
{
    const QResource file(resource);
    if (!file.isValid())
        return {};
    // fromRawData does not copy, so the bytes must stay in place as long as the face is used.
    const QByteArray data =
        file.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()),
                                      qsizetype(file.size()))
            : file.uncompressedData();
    QRawFont face(data, 1000, QFont::PreferNoHinting);
    if (!face.isValid())
        return {};
    // Replaces the size given on loading: at one pixel per design unit, the ascent, descent and
    // advances all come out in design units.
    face.setPixelSize(face.unitsPerEm());
    return face;
}

// Under a prefix of the program's own: Qt's platform for the web embeds a DejaVuSans.ttf of its
// own under :/fonts.
const std::array<QString, 3> kFaceFiles = {
    QStringLiteral(":/brivane/faces/ComicNeue-Regular.otf"),
    QStringLiteral(":/brivane/faces/LiberationSans-Regular.ttf"),
    QStringLiteral(":/brivane/faces/DejaVuSans.ttf"),
};

} // namespace

FaceLibrary::FaceLibrary()
{
    // Checks the count only; the order of kFaceFiles must also match FaceIndex, by which face
    // picks the file.
    static_assert(std::tuple_size_v<decltype(kFaceFiles)> == FaceCount);
    for (int i = 0; i < FaceCount; ++i)
        face(FaceIndex(i));
}

FaceLibrary::Face& FaceLibrary::face(FaceIndex index)
{
    Face& f = m_faces[index];
    if (f.read)
        return f;
    // Set before loading, so a face that fails to load is not tried again at each use.
    f.read = true;
    f.design = loadFace(kFaceFiles[index]);
    if (f.design.isValid()) {
        f.unitsPerEm = static_cast<float>(f.design.unitsPerEm());
        f.ascent = static_cast<float>(f.design.ascent());
        f.descent = static_cast<float>(f.design.descent());
    }
    return f;
}

// Loads a separate face rather than handing out the cached one, whose design size the measuring
// depends on. An invalid face is returned as it is.
QRawFont FaceLibrary::embeddedFace(const QString& name, double pixelSize)
{
    QRawFont face = loadFace(kFaceFiles[faceFor(name)]);
    if (face.isValid())
        face.setPixelSize(pixelSize);
    return face;
}

FaceLibrary::~FaceLibrary() = default;

bool FaceLibrary::isComplete()
{
    for (int i = 0; i < FaceCount; ++i) {
        if (!face(FaceIndex(i)).design.isValid())
            return false;
    }
    return true;
}

// The match is exact, case included; any other name gets DejaVuSans.
FaceLibrary::FaceIndex FaceLibrary::faceFor(const QString& name)
{
    if (name == u"Comic Sans MS")
        return ComicNeue;
    if (name == u"Arial")
        return LiberationSans;
    return DejaVuSans;
}

void FaceLibrary::cache(Face& face, char16_t c)
{
    // Both tables are filled together below, so an entry in one means an entry in the other.
    if (face.advances.contains(c))
        return;
    const QChar ch(c);
    QList<quint32> indexes =
        face.design.isValid() ? face.design.glyphIndexesForString(QString(ch)) : QList<quint32>{};
    // Glyph 0 is the font's own sign for a missing character.
    const quint32 glyph = indexes.isEmpty() ? 0 : indexes.front();
    float advance = 0;
    // Line ends keep an advance of 0 and so add no width.
    if (face.design.isValid() && c != u'\r' && c != u'\n') {
        const QList<QPointF> a = face.design.advancesForGlyphIndexes(QList<quint32>{glyph});
        advance = a.isEmpty() ? 0 : static_cast<float>(a.front().x());
    }
    face.glyphs.insert(c, glyph);
    face.advances.insert(c, advance);
}

float FaceLibrary::lineWidth(const FontSpec& font, QStringView line)
{
    Face& f = face(font);
    // Adds up in design units and scales once at the end: 1024 units of a 2048 em at 12 points
    // make 120 twips. No kerning is applied, so a character's width does not depend on its
    // neighbours.
    double units = 0;
    for (QChar c : line) {
        cache(f, c.unicode());
        units += f.advances.value(c.unicode());
    }
    return static_cast<float>(units / f.unitsPerEm * font.size * kTwipsPerPoint);
}

float FaceLibrary::lineHeight(const FontSpec& font)
{
    const Face& f = face(font);
    return static_cast<float>((f.ascent + f.descent) / f.unitsPerEm * font.size * kTwipsPerPoint);
}

void FaceLibrary::drawLine(QPainter& painter, const FontSpec& font, const QPointF& topLeftPx,
                           QStringView line, const QColor& colour)
{
    Run run;
    add(run, font, topLeftPx, line);
    draw(painter, run, colour);
}

// A run is painted with one face at one size, so text in another font needs the run drawn first.
// An empty run takes any font, and two names that lead to the same face can share one.
bool FaceLibrary::Run::takes(const FontSpec& font) const
{
    return m_glyphs.isEmpty() ||
           (m_face == faceFor(font.face) && m_pixelSize == font.size * kPixelsPerPoint);
}

void FaceLibrary::add(Run& run, const FontSpec& font, const QPointF& topLeftPx, QStringView line)
{
    const FaceIndex index = faceFor(font.face);
    Face& f = face(index);
    if (!f.design.isValid() || line.isEmpty())
        return;
    const double pixelSize = font.size * kPixelsPerPoint;
    const double scale = pixelSize / f.unitsPerEm;
    // Only the first text sets the face and size; later ones are not checked here, so a caller
    // asks takes first.
    if (run.m_glyphs.isEmpty()) {
        run.m_face = index;
        run.m_pixelSize = pixelSize;
    }
    double x = topLeftPx.x();
    // Glyphs are placed by their baseline, while callers give the top. An ascent of 800 in an em
    // of 1000 at 20 pixels puts it 16 pixels lower.
    const double baseline = topLeftPx.y() + f.ascent * scale;
    for (QChar c : line) {
        cache(f, c.unicode());
        run.m_glyphs.append(f.glyphs.value(c.unicode()));
        run.m_positions.append(QPointF(x, baseline));
        x += f.advances.value(c.unicode()) * scale;
    }
}

void FaceLibrary::draw(QPainter& painter, Run& run, const QColor& colour)
{
    if (run.m_glyphs.isEmpty())
        return;
    {
        QGlyphRun glyphs;
        glyphs.setRawFont(sized(FaceIndex(run.m_face), run.m_pixelSize));
        glyphs.setGlyphIndexes(run.m_glyphs);
        glyphs.setPositions(run.m_positions);
        painter.setPen(colour);
        painter.drawGlyphRun(QPointF(0, 0), glyphs);
    } // lets go of the lists it shared, which then keep their memory when emptied
    // Once emptied, the run takes any font again.
    run.m_glyphs.clear();
    run.m_positions.clear();
}

// The reference is good only until the next call, which may drop the entry; draw uses it at once.
const QRawFont& FaceLibrary::sized(FaceIndex index, double pixelSize)
{
    for (const SizedFace& s : m_sized) {
        if (s.face == index && s.pixelSize == pixelSize)
            return s.font;
    }
    constexpr std::size_t kKept = 8;
    // Drops the entry added first, however recently it was used.
    if (m_sized.size() == kKept)
        m_sized.erase(m_sized.begin());
    // Works on a copy, so the cached face stays at its design size.
    QRawFont font = face(index).design;
    font.setPixelSize(pixelSize);
    m_sized.push_back({index, pixelSize, std::move(font)});
    return m_sized.back().font;
}
