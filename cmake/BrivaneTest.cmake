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
        # Wine hands a Windows program none of the QT_ variables, and Qt 6.4 splits the
        # platform's arguments at every colon, a drive's among them: a relative path, from here.
        brivane_use_offscreen_platform(${name})
        file(RELATIVE_PATH screen_path ${CMAKE_BINARY_DIR} ${screen_file})
        add_test(NAME ${name} COMMAND ${name} -platform offscreen:configfile=${screen_path}
                 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
        set_tests_properties(${name} PROPERTIES TIMEOUT 120)
        return()
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${screen_file};QT_QPA_PLATFORMTHEME=;QT_ACCESSIBILITY=0")
endfunction()
