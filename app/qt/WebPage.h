// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class MainWindow;

// What the exercise does differently in a web page, where the page is the screen: no frame of
// Qt's, the caption and icon as the page's title and icon, the page's own sizing
// (Form1::takeThePageAsScreen), maximize as full screen where the browser allows it, no
// minimize, the end said in the page, Qt's accessibility layer on from the start, and the
// panes' texts for a screen reader, which that layer does not give.
// Made before the window starts, it lives as long as the window.
class WebPage final : public QObject
{
    Q_OBJECT
public:
    explicit WebPage(MainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTitle();
    void showIcon();
    void followMaximizeButton();
    void turnOnAccessibility();
    void followPanes();
    void showEnded();

    MainWindow& m_window;
    bool m_readerDue = false;
};
