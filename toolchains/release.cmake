# SPDX-License-Identifier: ISC
# Toolchain of the release binary: a hardened static PIE against musl, with
# no C++ runtime, for KUCALC_TARGET (gcc's own triple by default). Without
# the target's gcc or musl, configure stops and names the package. Where
# the host's Debian has no musl for it, KUCALC_FETCH_MUSL takes Debian 13's.
if(NOT KUCALC_TARGET)
  execute_process(COMMAND gcc -dumpmachine OUTPUT_VARIABLE KUCALC_TARGET
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(KUCALC_TARGET "${KUCALC_TARGET}" CACHE STRING "GNU triple of the release binary")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/target.cmake)
set(KUCALC_RELEASE ON CACHE INTERNAL "The release layer is on")

find_program(KUCALC_TARGET_GCC ${KUCALC_TARGET}-gcc)
if(NOT KUCALC_TARGET_GCC)
  message(FATAL_ERROR "No ${KUCALC_TARGET}-gcc: apt-get install g++-${KUCALC_TARGET}")
endif()
set(KUCALC_MUSL_ROOT /usr CACHE PATH "The folder of musl's lib/ and include/")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KUCALC_MUSL_ROOT)
set(musl_lib ${KUCALC_MUSL_ROOT}/lib/${kucalc_musl})
if(NOT EXISTS ${musl_lib}/rcrt1.o AND KUCALC_FETCH_MUSL)
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/fetch-musl.sh ${kucalc_deb} ${CMAKE_BINARY_DIR}/musl
    RESULT_VARIABLE failed OUTPUT_VARIABLE fetched ERROR_VARIABLE why OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    message(FATAL_ERROR "Debian 13's musl for ${kucalc_deb} cannot be fetched: ${why}")
  endif()
  message(STATUS "Fetched Debian 13's ${fetched} for ${kucalc_deb}")
  set(KUCALC_MUSL_ROOT ${CMAKE_BINARY_DIR}/musl/usr CACHE PATH "" FORCE)
  set(musl_lib ${KUCALC_MUSL_ROOT}/lib/${kucalc_musl})
endif()
if(NOT EXISTS ${musl_lib}/rcrt1.o)
  message(FATAL_ERROR "No musl for ${kucalc_deb} in ${KUCALC_MUSL_ROOT}: apt-get install "
    "musl-dev:${kucalc_deb}, or where Debian has none, configure with -DKUCALC_FETCH_MUSL=ON")
endif()

execute_process(COMMAND gcc -dumpmachine OUTPUT_VARIABLE host OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT KUCALC_TARGET STREQUAL host)
  set(CMAKE_SYSTEM_NAME Linux)
  set(CMAKE_SYSTEM_PROCESSOR ${kucalc_cpu})
  # So that the release layer can run a program it links, to see it start.
  if(KUCALC_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KUCALC_QEMU})
  endif()
endif()

# gcc, not g++: it compiles C++ all the same, but links neither libstdc++
# nor, with -nostdinc++, reaches its headers.
set(CMAKE_CXX_COMPILER ${KUCALC_TARGET_GCC})
set(musl_include ${KUCALC_MUSL_ROOT}/include/${kucalc_musl})
set(specs ${CMAKE_BINARY_DIR}/musl-static-pie.specs)
configure_file(${CMAKE_CURRENT_LIST_DIR}/musl-static-pie.specs.in ${specs} @ONLY)
# Quoted for the shell that runs the rules: the path may hold a blank.
set(kucalc_cxxflags "-nostdinc++ -fPIE -fstack-protector-strong \"-specs=${specs}\"")
# Code and read-only data share one segment (noseparate-code): two mappings
# fewer for the kernel to make at each start, which is most of a run's cost.
set(kucalc_ldflags "-static-pie -Wl,-z,relro,-z,now,-z,noexecstack,-z,noseparate-code -s")
# After the builder's flags, which can add to these but neither drop nor
# undo them. .comment holds only compilers' versions.
set(CMAKE_CXX_COMPILE_OBJECT
  "<CMAKE_CXX_COMPILER> <DEFINES> <INCLUDES> <FLAGS> ${kucalc_cxxflags} -o <OBJECT> -c <SOURCE>")
set(CMAKE_CXX_LINK_EXECUTABLE
  "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> ${kucalc_cxxflags} ${kucalc_ldflags} <OBJECTS> -o <TARGET> <LINK_LIBRARIES>"
  "${KUCALC_TARGET}-objcopy --remove-section=.comment <TARGET>")
