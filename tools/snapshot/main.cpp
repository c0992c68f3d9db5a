// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the window offscreen, for a screen of a chosen size, after a few actions, into a PNG.
//
//   brivane-snapshot --screen 1600x1200 --out window.png [--dpr 2] [--frame L,T,R,B]
//                    [--maximized] [--step forward|back]... [--drag NAME X Y]... [--reset]
//                    [--backing-store] [--mouse-drag X0 Y0 X1 Y1]... [--where NAME]...
//                    [--page] [--targets]
//
// The picture is the window drawn afresh (QWidget::grab), or with --backing-store what the
// window last painted to be shown: the backing store's own image, as the screen gets it.
// Exits with 3 when this Qt's offscreen platform cannot draw the window at the --dpr asked.
// --frame lays the window out as framed so by a window system (in pixels: Wine's title bar,
// say); the picture is of the client area, as always. --mouse-drag presses the left button at
// a place of the window (device-independent pixels), moves halfway, then to the second place,
// and lets go there, as a browser's test drives the page; --where prints where a point stands
// or the middle of a control (by its name: "Picture1(0)", "CommandAgrandir") in the window
// once every action is done ("E 336.120 460.500"), for such a test to find it. --targets prints,
// for each button shown, its box as drawn and where a finger presses it, inside the window
// ("CommandFin 807 1 12 12 806.5 0 13.5 19").

#include "app/qt/MainWindow.h"
#include "app/qt/TouchPresses.h"
#include "figure/qt/FigureView.h"
#include "support/OffscreenScreen.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace
{

struct Options {
    int width = 1600;
    int height = 1200;
    double dpr = 1;
    QMargins frame;
    QString out;
    bool backingStore = false;
    bool page = false;
    std::vector<std::function<void(MainWindow&)>> actions;
    QStringList where;
    bool targets = false;
};

FigureView& figureOf(MainWindow& w)
{
    return static_cast<FigureView&>(w.figureView());
}

constexpr int ratioNotDrawn = 3;

// A press, two moves and a release of the left button, where a pupil's mouse would give them.
void mouseDrag(MainWindow& w, QPointF from, QPointF to)
{
    QWidget& view = w.figureView();
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF local = view.mapFrom(&w, at);
        QMouseEvent event(type, local, view.mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
        QApplication::processEvents();
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

int usage(const char* message)
{
    std::fprintf(stderr,
                 "brivane-snapshot: %s\n"
                 "usage: brivane-snapshot --out FILE.png [--screen WxH] [--dpr N] [--maximized]"
                 " [--frame L,T,R,B] [--step forward|back]... [--drag NAME X Y]... [--reset]"
                 " [--backing-store] [--mouse-drag X0 Y0 X1 Y1]... [--where NAME]... [--page]"
                 " [--targets]\n",
                 message);
    return 2;
}

// Reads the options before Qt starts, since the screen is given to the platform plugin.
bool parse(int argc, char* argv[], Options& o, const char*& error)
{
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const bool hasValue = i + 1 < argc;
        const QString value = hasValue ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (arg == u"--screen" && hasValue) {
            const auto m =
                QRegularExpression(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$")).match(value);
            if (!m.hasMatch()) {
                error = "--screen takes WIDTHxHEIGHT in pixels, e.g. 1600x1200";
                return false;
            }
            o.width = m.captured(1).toInt();
            o.height = m.captured(2).toInt();
            ++i;
        } else if (arg == u"--dpr" && hasValue) {
            bool ok = false;
            o.dpr = value.toDouble(&ok);
            if (!ok || o.dpr < 0.5 || o.dpr > 4) {
                error = "--dpr takes a pixel ratio from 0.5 to 4";
                return false;
            }
            ++i;
        } else if (arg == u"--frame" && hasValue) {
            const auto m =
                QRegularExpression(QStringLiteral("^(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),(\\d{1,3})$"))
                    .match(value);
            if (!m.hasMatch()) {
                error = "--frame takes LEFT,TOP,RIGHT,BOTTOM in pixels, e.g. 0,23,0,0";
                return false;
            }
            o.frame = QMargins(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                               m.captured(4).toInt());
            ++i;
        } else if (arg == u"--out" && hasValue) {
            o.out = value;
            ++i;
        } else if (arg == u"--maximized") {
            o.actions.emplace_back([](MainWindow& w) { w.form().CommandAgrandir_Click(); });
        } else if (arg == u"--step" && hasValue && (value == u"forward" || value == u"back")) {
            const std::int16_t index = value == u"forward" ? 0 : 1;
            o.actions.emplace_back([index](MainWindow& w) { w.form().Picture1_Click(index); });
            ++i;
        } else if (arg == u"--drag" && i + 3 < argc) {
            const QString name = value;
            bool okX = false, okY = false;
            const double x = QString::fromLocal8Bit(argv[i + 2]).toDouble(&okX);
            const double y = QString::fromLocal8Bit(argv[i + 3]).toDouble(&okY);
            if (!okX || !okY) {
                error = "--drag takes a free point's name and figure coordinates X Y";
                return false;
            }
            o.actions.emplace_back([name, x, y](MainWindow& w) {
                if (!figureOf(w).moveFreePoint(name, QPointF(x, y)))
                    std::fprintf(stderr, "brivane-snapshot: %s is not a free point\n",
                                 qPrintable(name));
            });
            i += 3;
        } else if (arg == u"--mouse-drag" && i + 4 < argc) {
            double v[4];
            for (int k = 0; k < 4; ++k) {
                bool ok = false;
                v[k] = QString::fromLocal8Bit(argv[i + 1 + k]).toDouble(&ok);
                if (!ok) {
                    error = "--mouse-drag takes X0 Y0 X1 Y1 in the window's pixels";
                    return false;
                }
            }
            o.actions.emplace_back([from = QPointF(v[0], v[1]), to = QPointF(v[2], v[3])](
                                       MainWindow& w) { mouseDrag(w, from, to); });
            i += 4;
        } else if (arg == u"--where" && hasValue) {
            o.where.append(value);
            ++i;
        } else if (arg == u"--page") {
            o.page = true;
        } else if (arg == u"--targets") {
            o.targets = true;
        } else if (arg == u"--backing-store") {
            o.backingStore = true;
        } else if (arg == u"--reset") {
            o.actions.emplace_back([](MainWindow& w) { figureOf(w).runMemorisedPosition(); });
        } else {
            error = "unknown or incomplete option";
            return false;
        }
    }
    if (o.out.isEmpty()) {
        error = "--out FILE.png is needed";
        return false;
    }
    return true;
}

// Each shown button's box and its target, inside the window. A target that reaches over the
// figure view is said: the view keeps its own fingers there.
void printTargets(MainWindow& window)
{
    const auto* presses = window.findChild<TouchPresses*>();
    if (!presses)
        return;
    const std::vector<QWidget*> buttons = presses->shownButtons();
    const TouchTargets targets = presses->targets();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const QRect box = buttons[i]->geometry();
        const QRectF target = targets.target(int(i)).intersected(QRectF(window.rect()));
        std::printf("%s %d %d %d %d %g %g %g %g%s\n", qPrintable(buttons[i]->objectName()), box.x(),
                    box.y(), box.width(), box.height(), target.x(), target.y(), target.width(),
                    target.height(),
                    target.intersects(QRectF(window.figureView().geometry())) ? " over-figure"
                                                                              : "");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    const char* error = nullptr;
    if (!parse(argc, argv, options, error))
        return usage(error);

    QTemporaryDir dir(offscreenScreenFolder());
    if (!useOffscreenScreen(dir, options.width, options.height, options.dpr))
        return usage("cannot write the screen description in a temporary folder");

    QApplication app(argc, argv);
    MainWindow window;
    if (!options.frame.isNull())
        window.assumeFrame(options.frame);
    if (options.page)
        window.form().takeThePageAsScreen();
    window.form().Form_Load();
    QApplication::processEvents();
    // Qt's offscreen platform gives its windows the screen's pixel ratio up to Qt 6.5 only;
    // later ones draw them at one pixel a pixel, and a picture at another ratio cannot be made.
    if (!qFuzzyCompare(window.devicePixelRatio(), options.dpr)) {
        std::fprintf(stderr,
                     "brivane-snapshot: Qt %s's offscreen platform draws the window at pixel "
                     "ratio %g, not %g\n",
                     qVersion(), window.devicePixelRatio(), options.dpr);
        return ratioNotDrawn;
    }
    for (const auto& action : options.actions) {
        action(window);
        QApplication::processEvents();
    }
    for (const QString& name : std::as_const(options.where)) {
        bool isControl = false;
        for (const Control* c : window.form().controls()) {
            if (c->name() != name)
                continue;
            std::printf("%s %.3f %.3f\n", qPrintable(name), (c->Left() + c->Width() / 2) / 15.0,
                        (c->Top() + c->Height() / 2) / 15.0);
            isControl = true;
        }
        if (isControl)
            continue;
        const auto& view = figureOf(window);
        const std::optional<QPointF> at = view.pointPosition(name);
        if (!at) {
            std::fprintf(stderr, "brivane-snapshot: no point %s\n", qPrintable(name));
            return 1;
        }
        const QPointF inWindow = view.mapTo(&window, view.mapping().toView(*at));
        std::printf("%s %.3f %.3f\n", qPrintable(name), inWindow.x(), inWindow.y());
    }
    if (options.targets)
        printTargets(window);
    QImage picture;
    if (options.backingStore) {
        QBackingStore* store = window.backingStore();
        QPaintDevice* device = store ? store->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image) {
            std::fprintf(stderr, "brivane-snapshot: the backing store is not an image\n");
            return 1;
        }
        picture = *static_cast<QImage*>(device);
    } else {
        picture = window.grab().toImage();
    }
    if (!picture.save(options.out)) {
        std::fprintf(stderr, "brivane-snapshot: cannot write %s\n", qPrintable(options.out));
        return 1;
    }
    return 0;
}
