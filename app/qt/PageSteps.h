// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class MainWindow;
class QWidget;

// The page's own step controls, for a page held upright. The window keeps the layout's
// proportions, so a page taller than that leaves room below the window, where the step buttons
// may lie out of reach (on a phone, below the window's bottom). There the page offers buttons
// of its own, 48 CSS pixels square, that step as the step buttons do, shown and hidden as they
// are and named as they are, with the step as the label beside the observations says it
// (packaging/web/index.html.in draws them). On a page too narrow for the texts to be read, the
// same room asks for a larger screen or the device turned. The window itself is left as it is.
class PageSteps final : public QObject
{
    Q_OBJECT
public:
    // Held upright, a page narrower than this draws the texts with an x-height under 3 CSS
    // pixels (2.4 on a phone 390 pixels wide): some 5 minutes of arc at the 33 cm a phone is read
    // from, a CSS pixel being about 1/160 inch there, which is what a normal eye (20/20) makes
    // out of a letter at all. From 479 pixels on, the layout's font steps up to 3.2; a phone
    // turned shows them at that size too (a window of 693 x 389 pixels), its step buttons inside.
    static constexpr int kNarrowest = 480;
    // The least room below the window that the controls take: 48 pixels and a margin.
    static constexpr int kLeastRoom = 64;

    explicit PageSteps(MainWindow& window);
    ~PageSteps() override;

    // A press of the page's own step control: as Picture1_Click(index) does.
    void step(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followSoon();
    void follow();
    QWidget* child(const char* name) const;

    MainWindow& m_window;
    bool m_due = false;
};
