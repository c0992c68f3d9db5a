# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# -DBRIVANE_SANITIZE=ON: the whole program, its tests and tools under AddressSanitizer (with
# LeakSanitizer) and UndefinedBehaviorSanitizer. Undefined behaviour stops the program at its
# first report, as a memory error does. ./test.sh --sanitize builds and runs it.
option(BRIVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(BRIVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# -DBRIVANE_SANITIZE_THREAD=ON: ThreadSanitizer, for the painting the window shares out among
# threads. Debian's Qt is not built for it: what Qt does inside is not seen, what Brivane does
# around it is. ./test.sh --sanitize runs the tests labelled "threads" under it.
option(BRIVANE_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
if(BRIVANE_SANITIZE_THREAD)
    if(BRIVANE_SANITIZE)
        message(FATAL_ERROR "ThreadSanitizer and AddressSanitizer cannot share a build")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
