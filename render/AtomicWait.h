// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waiting on an atomic until its value changes, and waking who waits there: std::atomic's own
// wait and notify, but on Windows. There libstdc++ 12, which has no futex to build them on, can
// miss a wake-up and wait for ever (mended in GCC 13); Windows' WaitOnAddress is its futex.

#include <atomic>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

// Returns once `value` no longer holds `old` (read with acquire).
template <typename T> void waitWhileEqual(const std::atomic<T>& value, T old)
{
    static_assert(sizeof(std::atomic<T>) == sizeof(T) && std::atomic<T>::is_always_lock_free);
#ifdef _WIN32
    while (value.load(std::memory_order_acquire) == old)
        WaitOnAddress(const_cast<std::atomic<T>*>(&value), &old, sizeof(T), INFINITE);
#else
    value.wait(old, std::memory_order_acquire);
#endif
}

template <typename T> void wakeAllWaiting(std::atomic<T>& value)
{
#ifdef _WIN32
    WakeByAddressAll(&value);
#else
    value.notify_all();
#endif
}

template <typename T> void wakeOneWaiting(std::atomic<T>& value)
{
#ifdef _WIN32
    WakeByAddressSingle(&value);
#else
    value.notify_one();
#endif
}
