// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a layout pass takes on a 3840 x 2160 screen, and a pass with both text panes
// painted again, against a 60 Hz frame (16.7 ms).

#include "app/qt/MainWindow.h"
#include "support/OffscreenScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

double medianMs(std::vector<qint64>& ns)
{
    std::sort(ns.begin(), ns.end());
    return static_cast<double>(ns[ns.size() / 2]) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    if (!useOffscreenScreen(dir, 3840, 2160))
        return 1;
    QApplication app(argc, argv);

    MainWindow window;
    window.form().Form_Load();
    QApplication::processEvents();
    QWidget* hypo = window.findChild<QWidget*>(QStringLiteral("PictHypo"));
    QWidget* donc = window.findChild<QWidget*>(QStringLiteral("PictDonc"));

    constexpr int kRuns = 200;
    std::vector<qint64> pass, passAndPaint;
    QElapsedTimer t;
    for (int i = 0; i < kRuns; ++i) {
        t.start();
        window.form().Form_Resize();
        pass.push_back(t.nsecsElapsed());
    }
    for (int i = 0; i < kRuns; ++i) {
        t.start();
        window.form().Form_Resize();
        hypo->repaint();
        donc->repaint();
        passAndPaint.push_back(t.nsecsElapsed());
    }
    std::printf("window %.0f x %.0f twips (3840 x 2160 screen)\n", window.form().window().Width(),
                window.form().window().Height());
    std::printf("layout pass, texts drawn into both panes: median %.3f ms\n", medianMs(pass));
    std::printf("layout pass and both panes painted:       median %.3f ms\n",
                medianMs(passAndPaint));
    return 0;
}
