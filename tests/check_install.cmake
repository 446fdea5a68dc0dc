# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Installs the build into PREFIX and checks the result as a desktop would see it: exactly the
# EXPECTED files ("|" between paths under PREFIX), icons of the pixel sizes their folders name,
# a desktop entry that validates (VALIDATE, when found), a MIME database that maps *.wyr to the
# record type (UPDATE_MIME, when found), and an installed weyra-tool (in BINDIR) that runs SCRIPT as
# EXPECTED_OUTPUT says.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" expected "${EXPECTED}")
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  message(FATAL_ERROR "installed files differ; missing: ${missing}; not expected: ${extra}")
endif()

# A document reached through a link must reach a file.
foreach(path ${installed})
  if(IS_SYMLINK ${PREFIX}/${path} AND NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "${path} is a dangling link")
  endif()
endforeach()

# PNG: the width and height are the big-endian words at bytes 16 and 20.
foreach(path ${installed})
  if(path MATCHES "^share/icons/hicolor/([0-9]+)x([0-9]+)/apps/weyra\\.png$")
    set(want ${CMAKE_MATCH_1})
    file(READ ${PREFIX}/${path} head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 0 16 magic)
    string(SUBSTRING "${head}" 32 8 w)
    string(SUBSTRING "${head}" 40 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    if(NOT magic STREQUAL "89504e470d0a1a0a" OR NOT w EQUAL want OR NOT h EQUAL want)
      message(FATAL_ERROR "${path}: not a ${want} x ${want} PNG (${w} x ${h})")
    endif()
  endif()
endforeach()

if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/weyra.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
  endif()
endif()

if(UPDATE_MIME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${PREFIX}/share
                          ${UPDATE_MIME} ${PREFIX}/share/mime
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "update-mime-database: ${err}")
  endif()
  file(STRINGS ${PREFIX}/share/mime/globs2 globs REGEX "x-weyra-record")
  if(NOT globs MATCHES ":application/x-weyra-record:\\*\\.wyr")
    message(FATAL_ERROR "the MIME database does not map *.wyr to the record type: ${globs}")
  endif()
endif()

execute_process(COMMAND ${PREFIX}/${BINDIR}/weyra-tool script ${SCRIPT} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${EXPECTED_OUTPUT} want)
if(NOT rc EQUAL 0 OR NOT out STREQUAL want)
  message(FATAL_ERROR "installed weyra-tool: exit code ${rc}, output:\n${out}${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
