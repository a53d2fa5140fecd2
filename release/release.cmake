# SPDX-License-Identifier: ISC
# The release layer, on in a build made with toolchains/release.cmake: the
# toolchain's one error, the builder's flags held to a binary that starts,
# and how cpack packs it (release/cpack-generator.cmake).
if(kucalc_missing)
  message(FATAL_ERROR "${kucalc_missing}")
endif()

# The builder's flags (CXXFLAGS, LDFLAGS, the cache) reach this link too.
# One that breaks the static start-up shows in a program that only
# returns: refuse it here rather than ship a binary that crashes.
if(NOT CMAKE_CROSSCOMPILING OR CMAKE_CROSSCOMPILING_EMULATOR)
  set(probe ${PROJECT_BINARY_DIR}/CMakeFiles/kucalc_starts.cpp)
  file(WRITE ${probe} "int main() { return 0; }\n")
  try_run(starts built ${PROJECT_BINARY_DIR}/CMakeFiles/kucalc_starts ${probe}
    COMPILE_OUTPUT_VARIABLE link_log)
  if(NOT built)
    message(FATAL_ERROR "The release toolchain cannot link a program with the flags given:\n${link_log}")
  elseif(NOT starts EQUAL 0)
    set(why "")
    if(CMAKE_EXE_LINKER_FLAGS MATCHES "pack-relative-relocs")
      set(why "-z pack-relative-relocs asks for RELR relocations, which the static start-up of musl before 1.2.4 cannot apply. ")
    endif()
    message(FATAL_ERROR "A program built with the release toolchain and the builder's flags "
      "(CXXFLAGS '${CMAKE_CXX_FLAGS}', LDFLAGS '${CMAKE_EXE_LINKER_FLAGS}') does not run "
      "(${starts}). ${why}Configure again without the flag.")
  endif()
endif()

# The source version of the musl linked in: the fetched one's
# (toolchains/fetch-musl.sh), or the installed musl-dev's.
if(EXISTS ${KUCALC_MUSL_ROOT}/../version)
  file(STRINGS ${KUCALC_MUSL_ROOT}/../version musl_version)
else()
  execute_process(COMMAND dpkg-query -W [[-f=${source:Version}]] musl-dev:${kucalc_deb}
    OUTPUT_VARIABLE musl_version COMMAND_ERROR_IS_FATAL ANY)
endif()
# Debian's Static-Built-Using, which cpack has no variable for and so
# follows Source on its line, and Fedora's bundled().
set(CPACK_DEBIAN_PACKAGE_SOURCE "kucalc\nStatic-Built-Using: musl (= ${musl_version})")
string(REGEX REPLACE "^([0-9]+:)?([^-]+).*$" "\\2" upstream "${musl_version}")
set(CPACK_RPM_PACKAGE_PROVIDES "bundled(musl) = ${upstream}")

# What only the .deb carries, in a component a plain install leaves out:
# the changelog, the copyright file with the static binary's part, and
# lintian's override.
if(NOT KUCALC_GZIP)
  message(FATAL_ERROR "The packages need gzip for their changelog and man page.")
endif()
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${KUCALC_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/debian/changelog > ${changelog}
  DEPENDS packaging/debian/changelog)
add_custom_target(kucalc_changelog ALL DEPENDS ${changelog})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/debian/copyright release/static.copyright)
file(READ packaging/debian/copyright copyright)
file(READ release/static.copyright static)
file(WRITE ${PROJECT_BINARY_DIR}/copyright "${copyright}\n${static}")
install(FILES ${PROJECT_BINARY_DIR}/copyright ${changelog}
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES release/lintian-overrides RENAME kucalc
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT debian EXCLUDE_FROM_ALL)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The summary and description of both packages, and the .deb's section,
# priority and maintainer (CPackDeb alone reads CPACK_PACKAGE_CONTACT), are
# packaging/debian/control's. A field runs on over the lines that start
# with a blank; " ." is an empty line.
file(READ ${PROJECT_SOURCE_DIR}/packaging/debian/control control)
foreach(field Maintainer Section Priority)
  string(REGEX MATCH "\n${field}: ([^\n]*)" _ "${control}")
  set(${field} "${CMAKE_MATCH_1}")
endforeach()
string(REGEX MATCH "\nDescription: ([^\n]*)((\n[ \t][^\n]*)*)" _ "${control}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n[ \t]\\.?" "\n" description "${CMAKE_MATCH_2}")
string(STRIP "${description}
The binary is a static PIE against musl and allocates no memory: a run
is little more than process start-up and one write(2) per byte of output." CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_NAME kucalc)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/release/cpack-generator.cmake)
set(CPACK_PACKAGE_CONTACT "${Maintainer}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${kucalc_deb})
set(CPACK_DEBIAN_PACKAGE_SECTION ${Section})
set(CPACK_DEBIAN_PACKAGE_PRIORITY ${Priority})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_ARCHITECTURE ${kucalc_rpm})
set(CPACK_RPM_PACKAGE_RELEASE 1)
# The static binary holds musl (MIT) and GCC's runtime, as the .deb's copyright says.
set(CPACK_RPM_PACKAGE_LICENSE "ISC AND MIT AND GPL-3.0-or-later WITH GCC-exception-3.1")
set(CPACK_RPM_PACKAGE_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_GROUP "Applications/Engineering")
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1)
# Build time from SOURCE_DATE_EPOCH, a fixed build host, file times clamped.
string(JOIN "\n" CPACK_RPM_SPEC_MORE_DEFINE
  "%define use_source_date_epoch_as_buildtime 1"
  "%define clamp_mtime_to_source_date_epoch 1"
  "%define _buildhost reproducible"
  "%define _build_id_links none")
include(CPack)
