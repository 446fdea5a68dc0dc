# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Configures SOURCE afresh in BUILD without the tests and with GoogleTest and Google Benchmark
# unfindable (a required one then fails the configuration), and lists what building the desktop
# program would run (NINJA -t commands): the program and its libraries, and no test, benchmark,
# fuzzer or sanitized build among them.
file(REMOVE_RECURSE ${BUILD})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G Ninja -DWEYRA_BUILD_TESTS=OFF
          -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring without the test packages failed:\n${out}${err}")
endif()
# Every command a build of the program from nothing runs, whatever is built already.
execute_process(COMMAND ${NINJA} -C ${BUILD} -t commands weyra
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "listing the program's build failed:\n${out}${err}")
endif()
# Paths relative to the build and the source, so that where they lie cannot match.
string(REPLACE "${BUILD}/" "BUILD/" out "${out}")
string(REPLACE "${SOURCE}/" "SOURCE/" out "${out}")
string(REGEX MATCHALL "[^\n]+" steps "${out}")
list(LENGTH steps count)
set(strays)
foreach(step ${steps})
  if(step MATCHES "(SOURCE|BUILD)/(tests|bench|fuzz)/|_san|-fsanitize|weyra-tool|make-icons|gtest|benchmark")
    list(APPEND strays "${step}")
  endif()
endforeach()
if(strays)
  list(JOIN strays "\n" strays)
  message(FATAL_ERROR "building the program also builds:\n${strays}")
endif()
if(NOT out MATCHES "-o app/weyra ")
  message(FATAL_ERROR "the program is not among the ${count} commands:\n${out}")
endif()
file(REMOVE_RECURSE ${BUILD})
message(STATUS "the program builds alone in ${count} commands")
