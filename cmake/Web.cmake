# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What differs in a build for the web page (a static, single-threaded Qt for WebAssembly built
# by packaging/web/build-qt.sh, configured with its qt-cmake): the program is a page's script
# and module, which package-web.sh also puts inside the single file.

if(EMSCRIPTEN)
    # Nothing of the desktop's: no tools, no installed application, no tests (the page is
    # tested in a browser, ./test-web.sh).
    set(BUILD_TESTING OFF CACHE BOOL "" FORCE)
    set(BRIVANE_PACKAGING OFF CACHE BOOL "" FORCE)
endif()

# A program for the page: Debian's Qt skips its plugins' packages
# (QT_SKIP_AUTO_PLUGIN_INCLUSION), so its web platform is found by name and linked by hand, with
# the object that registers it.
function(brivane_web_program target)
    find_package(Qt6QWasmIntegrationPlugin CONFIG REQUIRED HINTS ${Qt6Gui_DIR} NO_DEFAULT_PATH)
    target_link_libraries(${target} PRIVATE Qt6::QWasmIntegrationPlugin
        Qt6::QWasmIntegrationPlugin_init)
endfunction()
