// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QTemporaryDir;

// Where to make the folder for useOffscreenScreen: QTemporaryDir folder(offscreenScreenFolder()).
// On Windows it is in the current folder, named relative to it: Qt 6.4 splits the platform's
// arguments at every colon, a drive's among them.
QString offscreenScreenFolder();

// Puts the program on Qt's offscreen platform with one screen of the given size in pixels and
// device pixel ratio. Call before the application object is made; `folder` holds the screen's
// description and must outlive the application. False if the description could not be written.
bool useOffscreenScreen(const QTemporaryDir& folder, int width, int height, double dpr = 1);
