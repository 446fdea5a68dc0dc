# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# weyra-tool render without --move draws the end of the game: the picture that --move gives for
# the last move and not the one before it, 600 x 630 pixels.
set(game ${WORK}/render_end.sgf)
file(WRITE ${game} "(;FF[4]SZ[9];B[ee];W[cc];B[gg])")
function(render name)
  execute_process(COMMAND ${TOOL} render ${game} ${WORK}/render_end_${name}.png --size 9 ${ARGN}
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "render ${ARGN}: exit code ${rc}: ${err}")
  endif()
  file(READ ${WORK}/render_end_${name}.png bytes HEX)
  set(${name} ${bytes} PARENT_SCOPE)
endfunction()
render(default)
render(last --move 3)
render(before --move 2)
string(SUBSTRING "${default}" 32 16 size)
if(NOT size STREQUAL "0000025800000276")
  message(FATAL_ERROR "the picture is not 600 x 630: ${size}")
endif()
if(NOT default STREQUAL last)
  message(FATAL_ERROR "without --move the picture is not that of the last move")
endif()
if(default STREQUAL before)
  message(FATAL_ERROR "the last two moves give the same picture")
endif()
