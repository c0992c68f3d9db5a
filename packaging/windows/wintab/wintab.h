/* SPDX-FileCopyrightText: 2026 The Brivane developers
 * SPDX-License-Identifier: LGPL-2.1-or-later
 *
 * Qt's Windows platform plugin includes <wintab.h> for tablet events, from a folder that
 * Debian's source of Qt leaves out (its headers are not free). Wine's own wintab.h and
 * pktdef.h, under the LGPL, declare the same interface; they were written for Wine's build and
 * need mingw-w64's helper macros and the calling convention of the original's API macro. */
#ifndef BRIVANE_WINTAB_WRAPPER_H
#define BRIVANE_WINTAB_WRAPPER_H

#include <windows.h>
#include <_mingw_dxhelper.h>

#ifndef API
#define API WINAPI
#endif

#include <wine/wintab.h>

#endif
