// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the layout puts every control for a given window, computed by the window's own model:
// the window system reports the frame, title bar included, and the frame's margins, as the
// real window's would, and the pass for that size runs as it does in the program. One line a
// shown control, in client-area pixels, edges rounded as the widgets round them:
//   NAME LEFT TOP WIDTH HEIGHT
// The real-window tests compare these with what the running program shows.
//
//   brivane-layout --outer X,Y,W,H --frame LEFT,TOP,RIGHT,BOTTOM [--screen WxH]
//                  [--maximized] [--steps SEQUENCE]
// Sizes in pixels; SEQUENCE of f (forward) and b (back) is the step buttons clicked, a click
// on a hidden button doing nothing, as on the screen.

#include "app/Form1.h"
#include "render/Twips.h"
#include "render/qt/ControlGeometry.h"
#include "render/qt/FaceLibrary.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace
{

std::optional<std::vector<int>> numbers(const char* text, int count, char separator)
{
    const QStringList parts = QString::fromLocal8Bit(text).split(QLatin1Char(separator));
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> values;
    for (const QString& part : parts) {
        bool ok = false;
        values.push_back(part.toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    return values;
}

int usage(const char* message)
{
    std::fprintf(stderr,
                 "brivane-layout: %s\n"
                 "usage: brivane-layout --outer X,Y,W,H --frame LEFT,TOP,RIGHT,BOTTOM"
                 " [--screen WxH] [--maximized] [--steps fb...]\n",
                 message);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    std::optional<std::vector<int>> outer, frame, screen;
    bool maximized = false;
    QString steps;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == u"--outer" && value) {
            if (!(outer = numbers(value, 4, ',')))
                return usage("--outer takes X,Y,W,H in pixels");
            ++i;
        } else if (arg == u"--frame" && value) {
            if (!(frame = numbers(value, 4, ',')))
                return usage("--frame takes LEFT,TOP,RIGHT,BOTTOM in pixels");
            ++i;
        } else if (arg == u"--screen" && value) {
            if (!(screen = numbers(value, 2, 'x')))
                return usage("--screen takes WxH in pixels");
            ++i;
        } else if (arg == u"--maximized") {
            maximized = true;
        } else if (arg == u"--steps" && value) {
            steps = QString::fromLatin1(value);
            if (steps.contains(QRegularExpression(QStringLiteral("[^fb]"))))
                return usage("--steps takes a sequence of f and b");
            ++i;
        } else {
            return usage("unknown or incomplete option");
        }
    }
    if (!outer || !frame)
        return usage("--outer and --frame are needed");

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    FaceLibrary faces;
    const auto& o = *outer;
    const auto& f = *frame;
    const ScreenSize screenSize =
        screen ? ScreenSize{pixelsToTwips((*screen)[0]), pixelsToTwips((*screen)[1])}
               : ScreenSize{pixelsToTwips(o[0] + o[2]), pixelsToTwips(o[1] + o[3])};
    Form1 form(faces, screenSize);
    form.Form_Load();
    Window& window = form.window();
    if (maximized)
        window.systemStateChanged(kMaximized);
    const TwipRect rect{pixelsToTwips(o[0]), pixelsToTwips(o[1]), pixelsToTwips(o[2]),
                        pixelsToTwips(o[3])};
    const FrameMargins margins{pixelsToTwips(f[0]), pixelsToTwips(f[1]), pixelsToTwips(f[2]),
                               pixelsToTwips(f[3])};
    // Reported twice, the size is the window system's: the pass lays out for it as it is.
    window.systemGeometryChanged(rect, margins);
    window.systemGeometryChanged(rect, margins);
    for (QChar step : steps) {
        const int index = step == u'f' ? 0 : 1;
        if (form.Picture1(index).Visible())
            form.Picture1_Click(static_cast<std::int16_t>(index));
    }

    for (const Control* c : std::as_const(form).controls()) {
        if (!c->Visible())
            continue;
        const QRect r = pixelRect(*c);
        std::printf("%s %d %d %d %d\n", qPrintable(c->name()), r.x(), r.y(), r.width(), r.height());
    }
    return 0;
}
