# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# weyra-tool render of an SGF file without SZ draws it on 19 x 19: the picture of the same game
# with SZ[19], not that with SZ[9].
function(render name content)
  set(game ${WORK}/render_size_${name}.sgf)
  file(WRITE ${game} "${content}")
  execute_process(COMMAND ${TOOL} render ${game} ${WORK}/render_size_${name}.png
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "render ${name}: exit code ${rc}: ${err}")
  endif()
  file(READ ${WORK}/render_size_${name}.png bytes HEX)
  set(${name} ${bytes} PARENT_SCOPE)
endfunction()
render(none "(;FF[4];B[ee];W[cc])")
render(nineteen "(;FF[4]SZ[19];B[ee];W[cc])")
render(nine "(;FF[4]SZ[9];B[ee];W[cc])")
if(NOT none STREQUAL nineteen)
  message(FATAL_ERROR "without SZ the picture is not that of 19 x 19")
endif()
if(none STREQUAL nine)
  message(FATAL_ERROR "the 19 x 19 and 9 x 9 pictures are the same")
endif()
