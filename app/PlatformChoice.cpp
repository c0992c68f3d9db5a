// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlatformChoice.h"

std::string chosenPlatform(const StartEnvironment& environment)
{
    if (!environment.qtQpaPlatform.empty())
        return {};
    // Qt itself takes a Wayland session to be one whose type says so even without the socket's
    // name, and then prefers Wayland.
    const bool waylandSession =
        !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
    if (waylandSession && !environment.display.empty())
        return "xcb;wayland";
    return {};
}

bool canPlaceOwnWindow(std::string_view platformName)
{
    return !platformName.starts_with("wayland");
}
