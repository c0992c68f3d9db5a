# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# brivane_add_test(NAME SOURCES file... LIBS target... [SCREEN WxH])
# A QtTest executable run by CTest on Qt's offscreen platform, on a screen of
# the given size (1600x1200 unless told), with the program's own fonts.
function(brivane_add_test name)
    cmake_parse_arguments(ARG "" "SCREEN" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SCREEN)
        set(ARG_SCREEN 1600x1200)
    endif()
    string(REPLACE "x" ";" dims ${ARG_SCREEN})
    list(GET dims 0 screen_w)
    list(GET dims 1 screen_h)
    set(screen_file ${CMAKE_BINARY_DIR}/tests/screens/screen-${ARG_SCREEN}.json)
    configure_file(${PROJECT_SOURCE_DIR}/tests/screen.json.in ${screen_file} @ONLY)

    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    if(WIN32)
        # Qt 6.4 splits the platform's arguments at every colon, a drive's among them: the
        # screen is named relative to the build folder, where the test runs.
        brivane_use_offscreen_platform(${name})
        file(RELATIVE_PATH screen_file ${CMAKE_BINARY_DIR} ${screen_file})
        add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
        # Where no console is, QtTest reports to the debugger: to the test's output instead.
        set_property(TEST ${name} PROPERTY ENVIRONMENT QT_FORCE_STDERR_LOGGING=1)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 120)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${screen_file}" QT_QPA_PLATFORMTHEME= QT_ACCESSIBILITY=0)
endfunction()

# brivane_isolate_tests(), last in a folder of tests: every test of the folder runs in an
# environment of its own, whatever the machine's: one locale (Debian's C library always has
# C.UTF-8), an empty home folder of the build's, no session bus and no display. A test that
# needs a bus or a display starts its own.
function(brivane_isolate_tests)
    set(home ${CMAKE_BINARY_DIR}/tests/home)
    file(MAKE_DIRECTORY ${home})
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
            LC_ALL=set:C.UTF-8 LANG=set:C.UTF-8 LANGUAGE=unset:
            HOME=set:${home} XDG_CONFIG_HOME=unset: XDG_DATA_HOME=unset: XDG_CACHE_HOME=unset:
            XDG_CONFIG_DIRS=unset: XDG_DATA_DIRS=unset:
            DBUS_SESSION_BUS_ADDRESS=unset: DISPLAY=unset: WAYLAND_DISPLAY=unset:
            XAUTHORITY=unset: XDG_SESSION_TYPE=unset: XDG_CURRENT_DESKTOP=unset:)
    endforeach()
endfunction()
