# SPDX-License-Identifier: ISC
# Toolchain of the Windows x86-64 build: Debian's mingw-w64, linking
# statically, so that kucalc.exe needs no DLL but Windows' own. The -posix
# variant names one compiler whichever variant the alternatives choose.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(triple x86_64-w64-mingw32)
find_program(KUCALC_MINGW_CXX ${triple}-g++-posix)
if(NOT KUCALC_MINGW_CXX)
  message(FATAL_ERROR "No ${triple}-g++-posix for the Windows build: "
    "apt-get install g++-mingw-w64-x86-64-posix")
endif()
set(CMAKE_CXX_COMPILER ${KUCALC_MINGW_CXX})
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
