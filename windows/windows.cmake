# SPDX-License-Identifier: ISC
# The Windows layer: kucalc.exe with its start-up (windows/stdout_binary.cpp),
# its resources (windows/kucalc.rc.in), and what the zip holds beside it.
enable_language(RC)
configure_file(windows/kucalc.manifest.in kucalc.manifest @ONLY)
configure_file(windows/kucalc.rc.in kucalc.rc @ONLY)
set_property(SOURCE ${PROJECT_BINARY_DIR}/kucalc.rc APPEND PROPERTY
  OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/kucalc.manifest)
target_sources(kucalc PRIVATE windows/stdout_binary.cpp ${PROJECT_BINARY_DIR}/kucalc.rc)
install(TARGETS kucalc RUNTIME DESTINATION . COMPONENT kucalc)

configure_file(doc/README-windows.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
  DESTINATION . COMPONENT kucalc)
