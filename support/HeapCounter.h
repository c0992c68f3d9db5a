// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many times the process has asked the heap for memory (malloc, calloc, realloc), Qt's
// containers included. Linking this in counts every call; nothing else changes.
long heapCalls();

// False in a build with AddressSanitizer or ThreadSanitizer: the sanitizer owns malloc there,
// and a second replacement would hand it memory it never gave out. heapCalls() then stays at 0.
bool heapCallsCounted();
