// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HeapCounter.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC announces its sanitizers with these macros. Clang answers through __has_feature, tested in
// an #if of its own because a preprocessor without it could not parse the call.
#define BRIVANE_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define BRIVANE_SANITIZED_HEAP 1
#endif
#endif

#ifdef BRIVANE_SANITIZED_HEAP

long heapCalls()
{
    return 0;
}

bool heapCallsCounted()
{
    return false;
}

#else

namespace
{
// Atomic because any thread may allocate, and constant-initialized, so allocations made before
// main() count too.
std::atomic<long> counted{0};
}

long heapCalls()
{
    // Relaxed is enough: the count orders no other memory, and a total read while other threads
    // allocate may already be behind.
    return counted.load(std::memory_order_relaxed);
}

bool heapCallsCounted()
{
    return true;
}

#ifdef _WIN32

// mingw-w64's C library cannot be replaced by defining malloc: the link wraps every call to it
// instead (support/CMakeLists.txt), those in the static Qt and the C++ library included.
extern "C" {
// The linker's wrapping binds the __real_ names to the C library's functions and sends calls of
// malloc to __wrap_malloc.
void* __real_malloc(std::size_t);
void* __real_calloc(std::size_t, std::size_t);
void* __real_realloc(void*, std::size_t);

void* __wrap_malloc(std::size_t size)
{
    counted.fetch_add(1, std::memory_order_relaxed);
    return __real_malloc(size);
}

void* __wrap_calloc(std::size_t count, std::size_t size)
{
    counted.fetch_add(1, std::memory_order_relaxed);
    return __real_calloc(count, size);
}

void* __wrap_realloc(void* pointer, std::size_t size)
{
    // One call counts once, whether the block moves, grows in place or the request fails.
    counted.fetch_add(1, std::memory_order_relaxed);
    return __real_realloc(pointer, size);
}
}

#else

extern "C" {
// glibc's own entry points: calling malloc from its replacement would recurse without end.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
}

// free() needs no counterpart, as the blocks still come from glibc's heap.
extern "C" void* malloc(std::size_t size)
{
    counted.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size)
{
    counted.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* pointer, std::size_t size)
{
    counted.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

#endif

#endif
