# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What differs in a build for Windows (cross-built with cmake/MinGW-w64.cmake and a static Qt).

if(WIN32)
    # One program that needs nothing beside it: without this it would need the compiler's
    # libgcc_s_seh-1.dll, libstdc++ and winpthread.
    add_link_options(-static)
    # Windows' futex, WaitOnAddress, for the threads that paint (render/AtomicWait.h).
    link_libraries(synchronization)
    # A portable program's folder: the program at its top, beside its README and licences.
    set(CMAKE_INSTALL_BINDIR .)
    # CTest runs the tests' programs under Wine.
    if(CMAKE_CROSSCOMPILING)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/wine.sh)
    endif()
endif()

# A static Qt links only the default platform plugin (windows) into a program; the tests, the
# tools and the benchmarks draw on the offscreen one.
function(brivane_use_offscreen_platform target)
    if(WIN32)
        qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
endfunction()
