// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a layout pass takes on a 3840 x 2160 screen, with both text panes painted again
// (straight into the window's backing store, their back colour in bands on the window's
// threads), against filling an image of the window's size once, interleaved in the same run.
// The panes are painted as on a resize of the window: once, by the window's own repaint of
// what the pass made dirty, with the labels, buttons and logo that the pass draws again too.
// The figure is not: at one size it stays where it is, where a resize paints it as well (the
// figure's own benchmark measures that).

#include "app/qt/MainWindow.h"
#include "render/qt/PaneWidget.h"
#include "support/OffscreenScreen.h"

#include "FillFloor.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

// Counts the paint events of the widgets it watches.
class PaintCounter final : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir dir(offscreenScreenFolder());
    if (!useOffscreenScreen(dir, 3840, 2160))
        return 1;
    QApplication app(argc, argv);

    MainWindow window;
    window.form().Form_Load();
    QApplication::processEvents();
    auto* hypo = window.findChild<PaneWidget*>(QStringLiteral("PictHypo"));
    auto* donc = window.findChild<PaneWidget*>(QStringLiteral("PictDonc"));
    QImage floor(window.size(), QImage::Format_RGB32);

    constexpr int kRuns = 100;
    const FloorComparison pass = compareWithFill(
        floor, [&] { window.form().Form_Resize(); }, kRuns);
    QCoreApplication::sendPostedEvents();
    // As on a resize of the window: the pass, then the window paints what it made dirty.
    PaintCounter counter;
    hypo->installEventFilter(&counter);
    donc->installEventFilter(&counter);
    PaintCounter others;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget != hypo && widget != donc)
            widget->installEventFilter(&others);
    }
    const FloorComparison painted = compareWithFill(
        floor,
        [&] {
            window.form().Form_Resize();
            QCoreApplication::sendPostedEvents();
        },
        kRuns);
    std::printf("window %d x %d pixels (%.0f x %.0f twips)\n", window.width(), window.height(),
                window.form().window().Width(), window.form().window().Height());
    printComparison(QStringLiteral("layout pass, texts drawn into both panes"), pass);
    printComparison(QStringLiteral("layout pass and both panes painted"), painted);
    std::printf("    paints per pass: of the two panes %.2f, of the window's other widgets %.2f\n",
                counter.paints / double(kRuns), others.paints / double(kRuns));
    return 0;
}
