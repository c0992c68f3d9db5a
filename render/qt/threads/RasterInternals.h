// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

class QPainter;

// What the painting straight into the backing store, and on several threads, takes from Qt's
// raster engine beyond what Qt promises: all of it listed here, each with how it is held. Qt 6.4
// (Debian 12's, the static one for Windows) does all of it; another Qt (the web page's, a later
// Debian's) may not. held() tries what it can once, at the first paint that asks (about a
// millisecond, `render_raster_internals` prints it); where that fails, every caller takes the
// plain path (the figure in one pass through the view's own painter, a pane through a pixmap of
// its own, no page touched ahead) and draws what Qt draws.
//
// Tried by held(), on a picture of 96 x 96 pixels in RGB32 and in premultiplied ARGB32, as a
// whole image and as a widget under a system clip:
//  1. a raster painter's paint device is the QImage it paints (imageOf());
//  2. constBits() is the memory it paints, and images made over it paint there without
//     detaching it (memoryOf());
//  3. the engine's system clip is the widget's rectangle, told by systemClip() (paintedRect());
//  4. images over rows of that memory, each painter moved by whole device pixels, paint the
//     fills' pixels one pass paints there, and nothing beyond the widget;
//  5. the widget's painter, active while they paint, keeps no pixel of its own: it goes on over
//     their pixels as if it had painted them (the lines over the bands);
//  6. an opaque picture holds the same pixels in RGB32 and in premultiplied ARGB32 (a pane drawn
//     in place, holdsOpaquePixelsAs()); bands only in those two formats (bandsTriedIn()).
// Held by tests, where a try would cost start-up or needs a window:
//  7. a band's fills reach no pixel beyond 2 px of their polygon's bounding box, at every ratio
//     the bands take (`figure_bands`: the bands' frames against one pass, through a drag);
//  8. through a widget, the backing store's image and system clip are those of 1 and 3
//     (`render_raster_internals`, aWidgetsSystemClip; `app_snapshots`, `app_xvfb_pixels`: the
//     backing store's pixels against the reference pictures);
//  9. a painter's pixels are in its image once end() returns (`render_paint_bands`: a run
//     returns only then);
// 10. which fills Qt hands to a thread pool of its own, and the one switch that keeps it out
//     (keepQtPoolOut(), below; `app_xvfb_one_thread` counts the threads on one core).
namespace rasterinternals
{

// Whether 1 to 6 hold with this Qt, tried once on the calling thread (the user-interface
// thread's first paint).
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

// Qt's raster engine hands a run of 96 spans or more that is not one opaque colour (a
// translucent fill such as the keyboard's halo, a gradient, a texture) to a thread pool of
// Qt's, in parts, from any thread not in that pool, and waits for them: the same pixels,
// painted on Qt's threads; from a band's thread, a second pool on the same cores. It converts
// and smoothly scales a large image there too. Qt 6.4 (Debian 12's, the static one for
// Windows) uses the application's global pool, which starts a thread even at a largest count of
// 0, and offers no switch; Qt 6.8 (Debian 13's) uses a pool of Qt Gui's own, and makes none
// where QT_NO_GUI_THREADPOOL is set the first time Qt Gui asks for it. The web page's Qt has
// no pool. Asks Qt to paint on the calling thread, where Qt has that switch: it takes if nothing
// has converted, scaled or filled an image through Qt Gui yet (the window chooses its threads
// before it paints). A switch the user set stands.
void keepQtPoolOut();

} // namespace rasterinternals
