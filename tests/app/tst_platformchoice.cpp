// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PlatformChoice.h"

#include <QTest>

// Checks two decisions taken from plain strings: which Qt platform to ask for at start-up, and
// whether a window on a given platform may set its own position. Each test function reads the rows
// that its _data function lays down, and Qt Test runs it once a row. The inputs come from the
// table and not from the environment, so the outcome does not depend on the desktop the test runs
// on.
class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void platformAskedFor_data();
    void platformAskedFor();
    void placingOwnWindow_data();
    void placingOwnWindow();
};

void TestPlatformChoice::platformAskedFor_data()
{
    QTest::addColumn<QString>("qtQpaPlatform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("expected");

    // Stands for a variable that is not set and, in the expected column, for asking nothing and
    // leaving the choice to Qt.
    const QString none;
    // Qt tries the platforms of such a list from left to right, so Wayland remains the fallback
    // when X11 cannot be started.
    const QString xcb = QStringLiteral("xcb;wayland");
    QTest::newRow("X11 alone: Qt's own choice")
        << none << QStringLiteral(":0") << none << QStringLiteral("x11") << none;
    QTest::newRow("Wayland alone: Qt's own choice, Wayland")
        << none << none << QStringLiteral("wayland-0") << QStringLiteral("wayland") << none;
    QTest::newRow("Wayland with XWayland: X11 first")
        << none << QStringLiteral(":0") << QStringLiteral("wayland-0") << QStringLiteral("wayland")
        << xcb;
    // One sign of Wayland is enough beside an X server: here the socket name without a session
    // type, in the next row the reverse.
    QTest::newRow("Wayland socket and X server, no session type: X11 first")
        << none << QStringLiteral(":1") << QStringLiteral("wayland-1") << none << xcb;
    QTest::newRow("Wayland session type and X server, socket name left out: X11 first")
        << none << QStringLiteral(":0") << none << QStringLiteral("wayland") << xcb;
    QTest::newRow("the user's platform wins over XWayland")
        << QStringLiteral("wayland") << QStringLiteral(":0") << QStringLiteral("wayland-0")
        << QStringLiteral("wayland") << none;
    QTest::newRow("the user's offscreen platform is left alone")
        << QStringLiteral("offscreen") << QStringLiteral(":0") << QStringLiteral("wayland-0")
        << none << none;
    QTest::newRow("an empty QT_QPA_PLATFORM is no choice of the user's")
        << none << QStringLiteral(":0") << QStringLiteral("wayland-0") << none << xcb;
    QTest::newRow("no display at all: nothing asked") << none << none << none << none << none;
    // With DISPLAY empty there is no X server to put first, so the session type alone must not
    // bring up X11.
    QTest::newRow("an X11 session with a stray Wayland session type but no X server")
        << none << none << none << QStringLiteral("wayland") << none;
}

void TestPlatformChoice::platformAskedFor()
{
    QFETCH(QString, qtQpaPlatform);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QFETCH(QString, expected);
    const std::string platform = qtQpaPlatform.toStdString();
    const std::string x = display.toStdString();
    const std::string wayland = waylandDisplay.toStdString();
    const std::string session = sessionType.toStdString();
    // The braces are filled by position: platform, X display, Wayland display, session type. All
    // four are strings, so two swapped ones would still compile and only the rows would tell.
    QCOMPARE(QString::fromStdString(chosenPlatform({platform, x, wayland, session})), expected);
}

void TestPlatformChoice::placingOwnWindow_data()
{
    QTest::addColumn<QString>("platformName");
    QTest::addColumn<bool>("canPlace");
    QTest::newRow("X11") << QStringLiteral("xcb") << true;
    QTest::newRow("Wayland") << QStringLiteral("wayland") << false;
    // A comparison with "wayland" alone would miss this name, which is why it has a row of its
    // own.
    QTest::newRow("Wayland over EGL") << QStringLiteral("wayland-egl") << false;
    QTest::newRow("offscreen, as in the tests") << QStringLiteral("offscreen") << true;
}

void TestPlatformChoice::placingOwnWindow()
{
    QFETCH(QString, platformName);
    QFETCH(bool, canPlace);
    QCOMPARE(canPlaceOwnWindow(platformName.toStdString()), canPlace);
}

QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
