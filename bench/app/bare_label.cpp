// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The floor for start-up and memory: the barest Qt Widgets program that shows text, one
// QLabel in a window of the size Brivane takes (the screen's width, its height less a pixel).

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Pavage du plan par un quadrilatère"));
    label.setWindowTitle(QStringLiteral("Bare label"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    label.setGeometry(screen.x(), screen.y(), screen.width(), screen.height() - 1);
    label.show();
    return QApplication::exec();
}
