#include "app/qt/MainWindow.h"
#include "app/qt/WindowAccessible.h"
#include "figure/FigureAccessible.h"
#include "render/qt/LabelAccessible.h"
#include "render/qt/PaneAccessible.h"

#include <QAccessible>
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

} // namespace

int main(int argc, char* argv[])
{
    if (!hasDisplay()) {
        std::fputs("brivane: no display to open a window on (DISPLAY is not set).\n", stderr);
        return EXIT_FAILURE;
    }
    qInstallMessageHandler(onQtMessage);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brivane"));
    qInstallMessageHandler(nullptr);

    QAccessible::installFactory(windowAccessibleFactory);
    QAccessible::installFactory(paneAccessibleFactory);
    QAccessible::installFactory(labelAccessibleFactory);
    QAccessible::installFactory(figureAccessibleFactory);
    MainWindow window;
    window.form().Form_Load();
    return QApplication::exec();
}
