// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/OffscreenScreen.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// QTemporaryDir replaces the X's with a unique suffix, so programs running at once get separate
// folders.
QString offscreenScreenFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("brivane-screen-XXXXXX");
#else
    return QDir::tempPath() + QStringLiteral("/brivane-screen-XXXXXX");
#endif
}

bool useOffscreenScreen(const QTemporaryDir& folder, int width, int height, double dpr)
{
    if (!folder.isValid())
        return false;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // For 1600, 1200 and 1.5 this gives "width": 1600, "height": 1200, "dpr": 1.5; arg() keeps the
    // decimal point in every locale, as JSON needs.
    file.write(
        QStringLiteral(R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": false,
"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": %1, "height": %2,
"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3}]})")
            .arg(width)
            .arg(height)
            .arg(dpr)
            .toUtf8());
    // write() may only fill the buffer, so a full disk can first show here.
    if (!file.flush())
        return false;
    file.close();
#ifdef Q_OS_WIN
    // Relative to the folder current now, which must stay current until the application reads the
    // file.
    const QString named = QDir::current().relativeFilePath(config);
#else
    const QString& named = config;
#endif
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + named.toLocal8Bit());
    return true;
}
