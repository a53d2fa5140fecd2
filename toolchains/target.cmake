# SPDX-License-Identifier: ISC
# Reads KUCALC_TARGET's row of release/targets.txt, for the release and
# cross toolchains: kucalc_deb, kucalc_musl, kucalc_rpm, kucalc_cpu, and
# KUCALC_QEMU where its qemu-user is installed.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../release/targets.txt row REGEX "^[^ #]+ +${KUCALC_TARGET} ")
if(NOT row)
  message(FATAL_ERROR "KUCALC_TARGET is '${KUCALC_TARGET}', not a GNU triple "
    "of release/targets.txt; for example KUCALC_TARGET=aarch64-linux-gnu")
endif()
string(REGEX REPLACE " +" ";" row "${row}")
list(GET row 0 kucalc_deb)
list(GET row 2 kucalc_musl)
list(GET row 3 qemu)
list(GET row 4 kucalc_rpm)
string(REGEX MATCH "^[^-]+" kucalc_cpu "${KUCALC_TARGET}")
find_program(KUCALC_QEMU NAMES qemu-${qemu}-static qemu-${qemu})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KUCALC_TARGET)
