// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the page's start-up and size: a bare Qt page, one QLabel in a window, built
// with the same Qt, options and emscripten as the exercise.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Brivane"));
    label.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    label.show();
    return QApplication::exec();
}
