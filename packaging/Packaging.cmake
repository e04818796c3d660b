# SPDX-License-Identifier: MIT
# The Debian package, made by CPack from the install rules: `cpack -G DEB` in a build folder
# (scripts/test-package builds, checks and installs it). Dependencies are computed by
# dpkg-shlibdeps from the programs' shared libraries.

set(VELORIN_MAINTAINER "The Velorin developers <velorin@example.org>")

set(CPACK_PACKAGE_NAME velorin)
set(CPACK_PACKAGE_VENDOR "The Velorin developers")
set(CPACK_PACKAGE_CONTACT "${VELORIN_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://velorin.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Persian subtitle converter for players without right-to-left support")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Many television sets, media players and other devices draw Unicode letters
but neither join Arabic letters nor put right-to-left text in order, so
Persian and Arabic subtitles show up as separate letters running backwards.
Velorin rewrites SubRip (.srt) subtitles so that such devices show them
right: every line is stored as joined letter forms, with Persian digits, in
the order the device draws.
.
The package holds the window (velorin-gui), in English and Persian, and the
command line (velorin) for scripts and servers.]=])
set(CPACK_GENERATOR DEB)
# MIT; the Debian package says so, and names the Unicode licence of the tables, in its copyright
# file below. The licence file itself is for the generators that show or embed one.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt's translations make the file dialogs Persian; the fonts carry the Arabic script.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-core | fonts-dejavu-core")
# libhunspell comes in through the shared-library dependencies; the spelling dictionaries of
# `velorin unconvert --dictionary` are optional, and it names the package when one is missing.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "myspell-fa, hunspell-ar")

# Debian's changelog and copyright file, which every package carries in its doc folder.
execute_process(COMMAND date -u -R -d "${VELORIN_RELEASE_DATE}"
                OUTPUT_VARIABLE VELORIN_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(velorin_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
