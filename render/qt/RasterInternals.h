// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

class FaceLibrary;
class QPainter;
class QTransform;

// What the painting on several threads takes from Qt's raster engine beyond what Qt promises,
// all of it here: Qt 6.4 (Debian 12's, the static one for Windows) does all of it, but another
// Qt (the web page's, a later Debian's) may not. held() tries it once, the first time a paint
// asks, on a small picture painted in one pass and in bands, in both opaque formats, and on one
// large glyph drawn by Qt and filled from its outline; where it fails, every caller takes the
// plain path (one pass through the widget's own painter, a pane through a pixmap of its own,
// the names drawn by Qt, no page touched ahead) and draws what Qt draws.
namespace rasterinternals
{

// Whether all that follows holds with this Qt, tried once on the calling thread (the
// user-interface thread's first paint), in well under a millisecond.
bool held();

// The image a painter of Qt's raster engine paints into (the backing store's, through a
// widget): its paint device is that QImage. Null for any other, or where held() failed.
QImage* imageOf(QPainter& painter);

// The memory of `image` to paint into through images of its own made over it: constBits(),
// as bits() would detach an image shared with another and hand over a copy.
uchar* memoryOf(const QImage& image);

// What of its image `painter` may paint, in device pixels: the image less the engine's system
// clip (a widget's own rectangle in the backing store). False where that clip is more than one
// rectangle, or the painter clips itself.
bool paintedRect(QPainter& painter, QRect& allowed, bool& clipped);

// Whether an opaque picture drawn as `format` over an image of `target`'s format holds the
// pixels an image of its own would: the same format, or RGB32 and premultiplied ARGB32, which
// Qt paints with the same functions and stores an opaque pixel the same in.
bool holdsOpaquePixelsAs(QImage::Format target, QImage::Format format);

// Whether Qt draws glyphs of `pixelSize` through `toDevice` as outlines, filled as paths,
// rather than from its images of them: above 64 device pixels, unless QT_MAX_CACHED_GLYPH_SIZE
// says otherwise. False where held() failed: the names are then Qt's to draw.
bool glyphsDrawnAsOutlines(const QTransform& toDevice, int pixelSize);

// Where Qt puts a glyph given at `v`: in 26.6 fixed point, cut towards zero.
qreal glyphPosition(qreal v);

// Qt makes the table that blends antialiased text the first time it draws some, with no lock:
// drawn here first, on the calling thread, before any other thread draws text.
void makeTextBlendingTable(FaceLibrary& faces);

// For a test: held() answers false from now on, as with a Qt that does not do the above.
void failForTesting();

// ---- Qt's own thread pool ----
// Qt's raster engine hands a run of 96 spans or more that is not one opaque colour (a
// translucent fill such as the keyboard's halo, a gradient, a texture) to a thread pool of Qt's,
// in parts, from any thread not in that pool, and waits for them: the same pixels, painted on
// Qt's threads; from a band's thread, a second pool on the same cores. It converts and smoothly
// scales a large image there too. Qt 6.4 (Debian 12's, the static one for Windows) uses the
// application's global pool, which starts a thread even at a largest count of 0, and offers no
// switch; Qt 6.8 (Debian 13's) uses a pool of Qt Gui's own, and makes none where
// QT_NO_GUI_THREADPOOL is set the first time Qt Gui asks for it. The web page's Qt has no pool.

// Asks Qt to paint on the calling thread, where Qt has that switch: it takes if nothing has
// converted, scaled or filled an image through Qt Gui yet (the window chooses its threads
// before it paints). A switch the user set stands.
void keepQtPoolOut();

} // namespace rasterinternals
