// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlatformChoice.h"
#include "app/qt/MainWindow.h"
#ifdef Q_OS_WASM
#include "app/qt/WebPage.h"
#endif
#include "app/qt/WindowAccessible.h"
#include "app/qt/WindowTeardown.h"
#include "figure/qt/FigureAccessible.h"
#include "render/qt/LabelAccessible.h"
#include "render/qt/PaneAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace
{

// Qt ends a program that cannot reach its display with an abort; say it in one sentence instead.
void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "brivane: cannot open a window: %s\n", qPrintable(message));
        std::_Exit(EXIT_FAILURE);
    }
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

#ifdef BRIVANE_LINUX_DESKTOP
// Only X11 and Wayland are chosen by environment variables; Windows and the web page have the
// one window system.
std::string_view environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool hasDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0 &&
        std::strncmp(platform, "wayland", 7) != 0)
        return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}
#endif

} // namespace

int main(int argc, char* argv[])
{
#ifdef BRIVANE_LINUX_DESKTOP
    if (!hasDisplay()) {
        std::fputs("brivane: no display to open a window on (DISPLAY is not set).\n", stderr);
        return EXIT_FAILURE;
    }
    const std::string platform =
        chosenPlatform({environmentValue("QT_QPA_PLATFORM"), environmentValue("DISPLAY"),
                        environmentValue("WAYLAND_DISPLAY"), environmentValue("XDG_SESSION_TYPE")});
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
#endif

    qInstallMessageHandler(onQtMessage);
    QApplication app(argc, argv);
    // The class of the X11 window ("Brivane") is the desktop entry's StartupWMClass; on Wayland
    // the desktop file's name is the window's app id, which finds its icon and menu entry.
    QApplication::setApplicationName(QStringLiteral("Brivane"));
    QGuiApplication::setDesktopFileName(QStringLiteral(BRIVANE_APP_ID));
    qInstallMessageHandler(nullptr);

    // The exercise is in French; a translation compiled in for the user's language
    // (:/i18n/brivane_LANG.qm) is used where there is one, before any text is read.
    QTranslator translation;
    if (translation.load(QLocale(), QStringLiteral("brivane"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translation);

    QAccessible::installFactory(windowAccessibleFactory);
    QAccessible::installFactory(paneAccessibleFactory);
    QAccessible::installFactory(labelAccessibleFactory);
    QAccessible::installFactory(figureAccessibleFactory);
    MainWindow window;
#ifdef Q_OS_WASM
    WebPage page(window); // what the page does differently
#endif
    window.start();
    const int status = QApplication::exec();
    tearDownWindow(window);
    return status;
}
