// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/FontSpec.h"
#include "render/TextMetrics.h"

#include <QHash>
#include <QRawFont>
#include <QString>

#include <array>
#include <vector>

class QPainter;
class QColor;
class QPointF;

// The program's own faces, compiled in, and the one place where the window definition's face
// names meet them: "Comic Sans MS" is drawn in Comic Neue, "Arial" in Liberation Sans (metric
// compatible), and anything else, the toolkit's default included, in DejaVu Sans.
//
// Text is measured from the faces' design metrics, scaled linearly and unhinted, and drawn
// glyph by glyph at those same advances, so that what is measured is what is drawn, on every
// machine and at every pixel density. One point is 20 twips.
class FaceLibrary final : public TextMetrics
{
public:
    // Needs a QGuiApplication. Throws nothing; a face that can't be read measures as empty.
    // Used on the user-interface thread alone: Qt's fonts keep their glyphs without a lock.
    FaceLibrary();
    ~FaceLibrary() override;
    FaceLibrary(const FaceLibrary&) = delete;
    FaceLibrary& operator=(const FaceLibrary&) = delete;

    float lineWidth(const FontSpec& font, QStringView line) override;
    float lineHeight(const FontSpec& font) override;

    // Draws one line with the top of its line box at `topLeftPx` (device-independent pixels).
    void drawLine(QPainter& painter, const FontSpec& font, const QPointF& topLeftPx,
                  QStringView line, const QColor& colour);

    // Several texts in one face and size drawn as one run of glyphs, which gives the pixels
    // each drawn alone gives, glyph after glyph, without the cost of a run each: add() each,
    // then draw(). Kept from one run to the next, so that a run allocates nothing once grown.
    class Run
    {
    public:
        // Whether texts in `font` go into this run (it is empty, or in the same face and size).
        bool takes(const FontSpec& font) const;
        bool isEmpty() const { return m_glyphs.isEmpty(); }

    private:
        friend class FaceLibrary;
        int m_face = -1;
        double m_pixelSize = 0;
        QList<quint32> m_glyphs;
        QList<QPointF> m_positions;
    };
    void add(Run& run, const FontSpec& font, const QPointF& topLeftPx, QStringView line);
    // Draws the run in `colour` and empties it.
    void draw(QPainter& painter, Run& run, const QColor& colour);

    bool isComplete();

    // The embedded face that stands for `name`, at a pixel size, unhinted: for text drawn with
    // Qt's own glyph runs that must look the same whatever fonts the machine has. Invalid if the
    // program's resources lack it. Needs a QGuiApplication.
    static QRawFont embeddedFace(const QString& name, double pixelSize);

private:
    struct Face {
        bool read = false;
        QRawFont design; // at one pixel per design unit
        float unitsPerEm = 1000;
        float ascent = 0;
        float descent = 0;
        QHash<char16_t, float> advances; // design units
        QHash<char16_t, quint32> glyphs;
    };
    enum FaceIndex { ComicNeue, LiberationSans, DejaVuSans, FaceCount };

    static FaceIndex faceFor(const QString& name);
    void cache(Face& face, char16_t c);
    Face& face(const FontSpec& font) { return face(faceFor(font.face)); }
    Face& face(FaceIndex index);

    const QRawFont& sized(FaceIndex index, double pixelSize);

    std::array<Face, FaceCount> m_faces;
    // Faces made ready at the sizes last drawn; a pane draws in two or three sizes at most.
    struct SizedFace {
        FaceIndex face;
        double pixelSize;
        QRawFont font;
    };
    std::vector<SizedFace> m_sized;
};
