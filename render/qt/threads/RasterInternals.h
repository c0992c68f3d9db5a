// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

class QPainter;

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
bool paintedRect(QPainter& painter, QRect& allowed);

// Whether bands of an image of `format` were tried by held(): the two formats a backing store
// and the program's own images paint in, RGB32 and premultiplied ARGB32.
bool bandsTriedIn(QImage::Format format);

// Whether an opaque picture drawn as `format` over an image of `target`'s format holds the
// pixels an image of its own would: the same format, or RGB32 and premultiplied ARGB32, which
// Qt paints with the same functions and stores an opaque pixel the same in.
bool holdsOpaquePixelsAs(QImage::Format target, QImage::Format format);

// For a test: held() answers false from now on, as with a Qt that does not do the above.
void failForTesting();

} // namespace rasterinternals
