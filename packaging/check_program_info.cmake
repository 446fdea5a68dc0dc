# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Both programs answer --help with their usage and --version with the project's version and the
# licence, exiting 0, without a display.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
foreach(program IN ITEMS ${PROGRAMS})
  get_filename_component(name ${program} NAME)
  foreach(option IN ITEMS --help --version)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            ${program} ${option}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(SEND_ERROR "${name} ${option}: exit status ${rc}: ${err}")
    endif()
    if(option STREQUAL "--help" AND NOT out MATCHES "^(usage|用法)")
      message(SEND_ERROR "${name} --help prints no usage: ${out}")
    endif()
    if(option STREQUAL "--version" AND NOT out MATCHES "^${name} ${VERSION}\n.*GPL")
      message(SEND_ERROR "${name} --version: ${out}")
    endif()
  endforeach()
endforeach()
