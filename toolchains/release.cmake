# SPDX-License-Identifier: ISC
# Toolchain of the release binary: a hardened static PIE against musl, with
# no C++ runtime, for KUCALC_TARGET, a GNU triple of release/targets.txt.
# What it lacks is the release layer's one error, not configure's first of many.
set(KUCALC_RELEASE ON CACHE INTERNAL "The release layer is on")
execute_process(COMMAND gcc -dumpmachine OUTPUT_VARIABLE host OUTPUT_STRIP_TRAILING_WHITESPACE)
set(KUCALC_TARGET "${host}" CACHE STRING "GNU triple of the release binary")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KUCALC_TARGET KUCALC_MUSL_ROOT)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../release/targets.txt row REGEX "^[^ #]+ +${KUCALC_TARGET} ")
if(NOT row)
  string(CONCAT kucalc_missing "KUCALC_TARGET is '${KUCALC_TARGET}', not a GNU triple of "
    "release/targets.txt; for example KUCALC_TARGET=aarch64-linux-gnu")
  return()
endif()
string(REGEX REPLACE " +" ";" row "${row}")
list(GET row 0 kucalc_deb)
list(GET row 2 kucalc_musl)
list(GET row 3 qemu)
list(GET row 4 kucalc_rpm)
list(GET row 5 suite)
find_program(KUCALC_QEMU NAMES qemu-${qemu}-static qemu-${qemu})
find_program(KUCALC_TARGET_GCC ${KUCALC_TARGET}-gcc)
if(NOT KUCALC_TARGET_GCC)
  string(REPLACE _ - package "g++-${KUCALC_TARGET}") # Debian's name for x86_64's
  set(kucalc_missing "No ${KUCALC_TARGET}-gcc: apt-get install ${package}")
  return()
endif()

# The installed musl-dev, or where the table names a suite, that suite's,
# fetched into the build folder once (toolchains/fetch-musl.sh); a
# try_compile gets the root from its project.
set(musl_root /usr)
if(NOT suite STREQUAL "-")
  set(musl_root ${CMAKE_BINARY_DIR}/musl/usr)
  if(NOT DEFINED KUCALC_MUSL_ROOT AND NOT EXISTS ${musl_root})
    execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/fetch-musl.sh ${kucalc_deb} ${suite}
      ${CMAKE_BINARY_DIR}/musl RESULT_VARIABLE failed OUTPUT_VARIABLE fetched ERROR_VARIABLE why
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed)
      set(kucalc_missing "Debian ${suite}'s musl for ${kucalc_deb} cannot be fetched: ${why}")
      return()
    endif()
    message(STATUS "Fetched Debian ${suite}'s musl ${fetched} for ${kucalc_deb}")
  endif()
endif()
set(KUCALC_MUSL_ROOT ${musl_root} CACHE PATH "The folder of musl's lib/ and include/")
set(musl_lib ${KUCALC_MUSL_ROOT}/lib/${kucalc_musl})
if(NOT EXISTS ${musl_lib}/rcrt1.o)
  set(kucalc_missing "No musl for ${kucalc_deb} in ${KUCALC_MUSL_ROOT}: apt-get install musl-dev:${kucalc_deb}")
  return()
endif()

if(NOT KUCALC_TARGET STREQUAL host)
  set(CMAKE_SYSTEM_NAME Linux)
  string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${KUCALC_TARGET}")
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
