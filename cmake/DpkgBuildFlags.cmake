# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With BRIVANE_DPKG_BUILDFLAGS, everything is built with Debian's hardening flags, as
# dpkg-buildflags gives them to Debian's own packages (all hardening features on). Its
# optimisation and debugging flags are left out: the build type chooses those.
option(BRIVANE_DPKG_BUILDFLAGS "Build with the hardening flags of dpkg-buildflags" OFF)
if(BRIVANE_DPKG_BUILDFLAGS)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*)$")
        set(dpkg_${kind} ${flags})
    endforeach()
    add_compile_options(${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS})
    add_link_options(${dpkg_LDFLAGS})
endif()
