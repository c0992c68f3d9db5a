// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTemporaryDir;

// Puts the program on Qt's offscreen platform with one screen of the given size in pixels and
// device pixel ratio. Call before the application object is made; `folder` holds the screen's
// description and must outlive the application. False if the description could not be written.
bool useOffscreenScreen(const QTemporaryDir& folder, int width, int height, double dpr = 1);
