# SPDX-License-Identifier: ISC
# Toolchain of a cross build with every test, for KUCALC_TARGET: Debian's
# cross g++, linking statically so that qemu-user, its emulator, needs no
# loader, and GoogleTest built for the target from Debian's sources.
include(${CMAKE_CURRENT_LIST_DIR}/target.cmake)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${kucalc_cpu})
set(CMAKE_CXX_COMPILER ${KUCALC_TARGET}-g++)
set(CMAKE_C_COMPILER ${KUCALC_TARGET}-gcc) # GoogleTest asks for C too
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
if(NOT KUCALC_QEMU)
  message(FATAL_ERROR "No qemu-user for ${KUCALC_TARGET} to run its tests: "
    "apt-get install qemu-user-static")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${KUCALC_QEMU})
set(KUCALC_GTEST_SOURCE /usr/src/googletest)
if(NOT EXISTS ${KUCALC_GTEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${KUCALC_GTEST_SOURCE}: apt-get install googletest")
endif()
