# SPDX-License-Identifier: ISC
# Read by cpack for each generator, which takes the packages' time from
# SOURCE_DATE_EPOCH (release/dist.sh sets it). The .deb takes the program
# and the Debian component, not LICENSE, which its copyright file quotes;
# the RPM a plain install. An entry is (build folder; project; component;
# folder).
if(CPACK_GENERATOR STREQUAL "DEB")
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build)
  set(CPACK_INSTALL_CMAKE_PROJECTS ${build} kucalc kucalc / ${build} kucalc debian /)
endif()

# rpm clamps later times to SOURCE_DATE_EPOCH but keeps earlier ones, such
# as LICENSE's in a checkout older than its commit: after staging, every
# file and folder takes the epoch.
if(CPACK_GENERATOR STREQUAL "RPM")
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_FILE})
endif()
if(CPACK_TEMPORARY_INSTALL_DIRECTORY AND DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
endif()
