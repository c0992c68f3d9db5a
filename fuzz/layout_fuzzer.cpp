// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any sequence of what a desktop can do to the window: sizes from 0 and 1 twip to far beyond
// the screen, with or without a frame, states, screens (smaller than the smallest window too),
// the window manager granting, refusing, repeating or contradicting, the window buttons, mouse
// moves and steps. After every event the sequence must have ended its passes, nested no deeper
// than kDeepestNesting, and the layout must hold: in the normal state with a size of its own
// the window is within the screen and the aspect limits; the layout that stands is the one for
// the window's present size; every control stands where the rules put it, and inside the
// client area whenever the exercise's own limits gave the size.

#include "app/Form1.h"
#include "app/ProportionalLayout.h"
#include "fuzz/FuzzInput.h"
#include "render/Single.h"
#include "render/Twips.h"
#include "render/qt/FaceLibrary.h"
#include "support/FakeWindowSystem.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace
{

// How deep layout passes may nest inside one another, the outermost one counted. A pass
// constrains the window with at most six size assignments, each running a pass of its own, and
// an assignment of the size the window has already runs none; the deepest this target has
// reached is 4 (LAYOUT_FUZZ_DEPTH=1 with -runs=0 on a corpus prints it). Before that rule, a
// width that rounding kept just too wide for 16:9 nested passes until the stack ran out.
constexpr int kDeepestNesting = 6;
// Passes one event may run, nested ones included.
constexpr int kMostPassesPerEvent = 64;

const Form1* shown = nullptr; // for the report of a failure

void require(bool condition, const char* what)
{
    if (!condition) {
        if (shown) {
            const Window& w = shown->window();
            std::fprintf(stderr, "window %g, %g, %g x %g, client %g x %g, state %d, ours %d\n",
                         w.Left(), w.Top(), w.Width(), w.Height(), w.ScaleWidth(), w.ScaleHeight(),
                         w.WindowState(), w.sizeIsOurs());
            for (const Control* c : shown->controls())
                std::fprintf(stderr, "%s %g, %g, %g x %g\n", qPrintable(c->name()), c->Left(),
                             c->Top(), c->Width(), c->Height());
        }
        std::fprintf(stderr, "layout fuzzer: %s\n", what);
        std::abort();
    }
}

bool near(double a, double b)
{
    return std::abs(a - b) <= std::max(1.0, 1e-5 * std::max(std::abs(a), std::abs(b)));
}

// A length in twips, from the cases that matter to any value.
float length(FuzzInput& in, float screen, float smallest)
{
    const std::uint8_t kind = in.byte();
    const int k = in.word();
    switch (kind % 10) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return kTwipsPerPixel * (k % 64); // a few pixels
    case 3:
        return screen + float(k % 61 - 30);
    case 4:
        return smallest + float(k % 61 - 30);
    case 5:
        return screen * float(2 + k % 8); // far beyond the screen
    case 6:
        return 1e7f * float(1 + k % 100);
    case 7:
        return float(k) * 0.37f;
    default:
        return kTwipsPerPixel * float(k % 4000);
    }
}

ScreenSize screenFrom(FuzzInput& in)
{
    switch (in.byte() % 8) {
    case 0:
        return {pixelsToTwips(1600), pixelsToTwips(1200)};
    case 1:
        return {pixelsToTwips(1080), pixelsToTwips(1920)}; // portrait
    case 2:
        return {pixelsToTwips(320), pixelsToTwips(240)}; // smaller than the smallest window
    case 3:
        return {pixelsToTwips(3840), pixelsToTwips(2160)};
    case 4:
        return {1, 1}; // one twip
    case 5:
        return {0, 0}; // no screen
    case 6:
        return {pixelsToTwips(2400), pixelsToTwips(600)}; // a wide strip
    default:
        return {kTwipsPerPixel * float(in.word() % 5000), kTwipsPerPixel * float(in.word() % 5000)};
    }
}

FrameMargins marginsFrom(FuzzInput& in)
{
    switch (in.byte() % 6) {
    case 0:
        return {};
    case 1:
        return {60, 345, 60, 60}; // a frame with a title bar
    case 2:
        return {30, 270, 30, 30}; // a tiling window manager's
    case 3:
        return {3000, 6000, 3000, 3000}; // more frame than some windows
    case 4:
        return {75, 600, 75, 75}; // a thick frame, a tall title bar
    default:
        return {kTwipsPerPixel * (in.byte() % 40), kTwipsPerPixel * (in.byte() % 80),
                kTwipsPerPixel * (in.byte() % 40), kTwipsPerPixel * (in.byte() % 40)};
    }
}

struct Pass {
    float width, height, scaleWidth, scaleHeight;
    ScreenSize screen; // a new screen takes effect at the next pass
    float left, top;   // where the pass left the window; a move after it runs no pass
};

class Harness
{
public:
    Harness(FaceLibrary& faces, ScreenSize screen) : form(faces, screen), desktop(form)
    {
        Window& w = form.window();
        w.setWindowSystem(&desktop);
        w.setResizeHandler([this] {
            ++depth;
            ++passes;
            deepest = std::max(deepest, depth);
            require(depth <= kDeepestNesting, "passes nest too deep");
            require(passes <= kMostPassesPerEvent, "too many passes for one event");
            form.Form_Resize();
            const Window& win = form.window();
            last = {win.Width(),  win.Height(), win.ScaleWidth(), win.ScaleHeight(),
                    win.Screen(), win.Left(),   win.Top()};
            ran = true;
            --depth;
        });
    }

    void event(FuzzInput& in);
    void check();

    Form1 form;
    FakeWindowSystem desktop; // grants every request, maximizes to the whole screen
    int depth = 0;
    int passes = 0;
    int deepest = 0;
    bool ran = false;
    Pass last{};
};

void Harness::event(FuzzInput& in)
{
    Window& w = form.window();
    const ScreenSize& screen = w.Screen();
    switch (in.byte() % 11) {
    case 0: { // the user or the window manager gives the frame a size and place
        TwipRect outer;
        outer.width = length(in, screen.Width, kSmallestWidth);
        outer.height = length(in, screen.Height, kSmallestHeight);
        outer.left = length(in, screen.Width, 0) - screen.Width / 2;
        outer.top = length(in, screen.Height, 0) - screen.Height / 2;
        desktop.report(outer, marginsFrom(in));
        break;
    }
    case 1: // the same report again
        desktop.report(desktop.lastReport, desktop.lastMargins);
        break;
    case 2: // the window manager grants what was asked
        desktop.report({w.Left(), w.Top(), w.Width(), w.Height()}, w.frameMargins());
        break;
    case 3: { // it grants something else: contradicting the request
        TwipRect outer{w.Left(), w.Top(), w.Width(), w.Height()};
        outer.width += float(in.byte() % 31 - 15) * kTwipsPerPixel;
        outer.height += float(in.byte() % 31 - 15) * kTwipsPerPixel;
        desktop.report(outer, w.frameMargins());
        break;
    }
    case 4:
        if (in.byte() & 1)
            form.CommandAgrandir_Click();
        else
            form.CommandRéduire_Click();
        break;
    case 5: // the window manager changes the state by itself (the task bar, a key)
        w.systemStateChanged(in.byte() % 3);
        break;
    case 6:
        w.screenChanged(screenFrom(in));
        break;
    case 7:
        form.Form_MouseMove(0, 0, 0, 0);
        break;
    case 8:
        form.Picture1_Click(static_cast<std::int16_t>(in.byte() & 1));
        break;
    case 9: // the exercise's own assignments, as a pass makes them
        if (in.byte() & 1)
            w.setWidth(length(in, screen.Width, kSmallestWidth));
        else
            w.setHeight(length(in, screen.Height, kSmallestHeight));
        break;
    default:
        w.setWindowState(in.byte() % 4);
        break;
    }
}

void Harness::check()
{
    const Window& w = form.window();
    require(depth == 0, "a pass did not end");
    require(std::isfinite(w.Width()) && std::isfinite(w.Height()) && std::isfinite(w.Left()) &&
                std::isfinite(w.Top()),
            "the window's geometry is not finite");
    if (w.WindowState() == kMinimized || !ran)
        return;

    // The layout that stands is the one for the present size.
    require(last.width == w.Width() && last.height == w.Height() &&
                last.scaleWidth == w.ScaleWidth() && last.scaleHeight == w.ScaleHeight(),
            "the layout that stands is not the one for the window's size");

    const ScreenSize& screen = last.screen;
    const bool ours = w.sizeIsOurs();
    if (ours) {
        const float W = w.Width(), H = w.Height();
        require(W <= std::max(screen.Width, kSmallestWidth) + 1, "wider than the screen");
        require(H <= std::max(sng(screen.Height - kBottomMargin), kSmallestHeight) + 1,
                "higher than the screen");
        require(W >= kSmallestWidth - 1 && H >= kSmallestHeight - 1,
                "smaller than the smallest window");
        require(sng(0.75 * W) >= sng(H + kBottomMargin) - 1, "narrower than 4:3");
        require(sng(9.0 / 16.0 * W) <= sng(H + kBottomMargin) + 1, "wider than 16:9");
        require(last.left >= 0 && last.top >= 0, "left or above the screen");
        require(W > screen.Width || last.left + W <= screen.Width + 1, "beyond the screen's right");
    }

    // The controls against one another. One scale sizes the layout, and the construction
    // pane's top margin (45 of it) shows it: the window's tighter fit to the design size, and
    // the same in the buttons' size and in every margin; the buttons close up to the right edge,
    // the panes are centred one above the other, the figure fills the height between them.
    const float SW = w.ScaleWidth(), SH = w.ScaleHeight();
    const Control& hypo = form.PictHypo;
    const Control& donc = form.PictDonc;
    const Control& fig = form.Figure;
    const CommandButton& fin = form.CommandFin;
    const double fitWidth = w.Width() / kDesignWidth;
    const double fitHeight = (w.Height() + kBottomMargin) / kDesignHeight;
    require(near(hypo.Top(), 45 * std::min(fitWidth, fitHeight)),
            "the layout's scale is not the window's tighter fit to the design size");
    const double margin = hypo.Top() / 45; // the scale
    require(near(fin.Left() + fin.Width() + kButtonGap, SW) && near(fin.Width(), 144 * margin) &&
                near(fin.Height(), 135 * margin),
            "CommandFin out of place");
    require(
        near(form.CommandAgrandir.Left() + form.CommandAgrandir.Width() + kButtonGap, fin.Left()) &&
            near(form.CommandRéduire.Left() + form.CommandRéduire.Width(),
                 form.CommandAgrandir.Left()) &&
            form.CommandAgrandir.Width() == fin.Width() &&
            form.CommandRéduire.Height() == fin.Height(),
        "window buttons out of place");
    require(near(2 * hypo.Left() + hypo.Width(), SW), "PictHypo out of place");
    require(donc.Left() == hypo.Left() && donc.Width() == hypo.Width() &&
                near(donc.Top() + donc.Height() + 30 * margin, SH),
            "PictDonc out of place");
    require(near(fig.Top(), hypo.Top() + hypo.Height() + 30 * margin), "Figure's top out of place");
    require(fig.Height() == 0 || near(fig.Top() + fig.Height(), donc.Top()),
            "Figure's bottom does not meet PictDonc");
    require(near(fig.Width(), 1.5 * fig.Height()), "Figure is not 1.5 times as wide as high");
    require(fig.Left() <= hypo.Left(), "Figure starts right of PictHypo");
    for (int i : {0, 1}) {
        const PictureBox& step = form.Picture1(i);
        require(step.Left() == (i == 0 ? 480 : 45) && step.Top() == 4830 && step.Width() == 180 &&
                    step.Height() == 270,
                "a step button moved");
    }

    // Inside the client area, where the exercise's own limits gave the size and the frame is
    // one a desktop draws (borders and title bar together no more than 20 pixels across and
    // 50 down): the rules size the panes from the outer size, and a frame that eats much of
    // the client area leaves the logo no room below the observation pane.
    const FrameMargins& m = w.frameMargins();
    if (!ours || m.left + m.right > pixelsToTwips(20) || m.top + m.bottom > pixelsToTwips(50))
        return;
    const auto inside = [SW, SH](const Control& c) {
        return c.Left() >= -1 && c.Top() >= -1 && c.Left() + c.Width() <= SW + 1 &&
               c.Top() + c.Height() <= SH + 1;
    };
    for (const Control* c : std::as_const(form).controls()) {
        // The step buttons keep the place they were created at, and the figure view may be
        // wider than the window (its height is checked below).
        if (c == &form.Picture1(0) || c == &form.Picture1(1) || c == &fig || !c->Visible())
            continue;
        if (!inside(*c)) {
            std::fprintf(stderr,
                         "%s at %g, %g, %g x %g in a client area of %g x %g (window %g x %g)\n",
                         qPrintable(c->name()), c->Left(), c->Top(), c->Width(), c->Height(), SW,
                         SH, w.Width(), w.Height());
            require(false, "a control outside the client area");
        }
    }
    require(fig.Top() >= 0 && fig.Top() + fig.Height() <= SH + 1, "Figure above or below");
}

FaceLibrary* faces = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static FaceLibrary library;
    faces = &library;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    Harness h(*faces, screenFrom(in));
    shown = &h.form;
    h.form.Form_Load();
    h.check();
    for (int events = 0; events < 48 && !in.done(); ++events) {
        h.passes = 0;
        h.event(in);
        h.check();
    }
    // LAYOUT_FUZZ_DEPTH=1 with -runs=0 on a corpus: the deepest nesting its inputs reach.
    static int deepestSeen = 0;
    if (h.deepest > deepestSeen) {
        deepestSeen = h.deepest;
        if (std::getenv("LAYOUT_FUZZ_DEPTH"))
            std::fprintf(stderr, "deepest nesting of passes so far: %d\n", deepestSeen);
    }
    return 0;
}
