// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The environment variables that decide which window system the program talks to; an unset
// variable reads as empty.
struct StartEnvironment {
    std::string_view qtQpaPlatform;  // QT_QPA_PLATFORM
    std::string_view display;        // DISPLAY
    std::string_view waylandDisplay; // WAYLAND_DISPLAY
    std::string_view sessionType;    // XDG_SESSION_TYPE
};

// The Qt platform to ask for, or an empty string to leave the choice to Qt.
//
// A Wayland client cannot place its own window, and the exercise starts at the screen's origin
// and pulls a window dragged off the screen back onto it. So in a Wayland session that also
// offers an X server (XWayland), the program runs as an X11 client, falling back to Wayland if
// the X server will not answer. The user's own QT_QPA_PLATFORM always wins.
std::string chosenPlatform(const StartEnvironment& environment);

// Whether a window on the Qt platform of this name may set its own position on the screen.
bool canPlaceOwnWindow(std::string_view platformName);
