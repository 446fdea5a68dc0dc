# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Runs weyra-tool with ARGS ("|" between words) and expects it to refuse: exit code RC, a message
# matching MESSAGE on stderr, and OUT (written with a known text beforehand) left untouched.
string(REPLACE "|" ";" args "${ARGS}")
file(WRITE ${OUT} "keep")
execute_process(COMMAND ${TOOL} ${args} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL RC)
  message(FATAL_ERROR "exit code ${rc}, expected ${RC}; stderr: ${err}")
endif()
if(NOT err MATCHES "${MESSAGE}")
  message(FATAL_ERROR "stderr does not match '${MESSAGE}': ${err}")
endif()
file(READ ${OUT} kept)
if(NOT kept STREQUAL "keep")
  message(FATAL_ERROR "${OUT} was changed")
endif()
file(REMOVE ${OUT})
