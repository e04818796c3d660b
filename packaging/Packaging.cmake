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

# libvelorin and its Python module make packages of their own from the same build, each from
# its install component: libvelorin1 (the shared library), libvelorin-dev (header, pkg-config
# file, CMake package, the soname link) and python3-velorin; everything else is `velorin`.
if(TARGET velorin_c AND VELORIN_INSTALL_LIBRARY)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL Unspecified library development)
  set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME velorin)
  set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libvelorin1)
  set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_LIBRARY_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_LIBRARY_DESCRIPTION [=[right-to-left subtitles for every screen (shared library)
libvelorin converts Persian and Arabic subtitle text for each kind of
screen, turns converted text back into ordinary text and tells how a file
was converted: the conversions of the velorin command, behind a small C
interface, for other programs and languages.]=])
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libvelorin-dev)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libvelorin1 (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION [=[right-to-left subtitles for every screen (development files)
The header velorin.h, the pkg-config file and the CMake package of
libvelorin, which converts Persian and Arabic subtitle text for each kind
of screen and turns converted text back.]=])
  if(TARGET velorin_python)
    list(APPEND CPACK_COMPONENTS_ALL python)
    set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-velorin)
    set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
    # The module is built for this Python; its library dependency is libvelorin1 itself, which
    # dpkg-shlibdeps cannot find before it is installed.
    set(CPACK_DEBIAN_PYTHON_PACKAGE_SHLIBDEPS OFF)
    set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
        "libvelorin1 (= ${PROJECT_VERSION}), ${VELORIN_PYTHON_DEPENDS}")
    set(CPACK_DEBIAN_PYTHON_DESCRIPTION [=[right-to-left subtitles for every screen (Python 3)
The Python package velorin: convert_line, convert, unconvert and detect,
giving the same bytes as the velorin command, for download scripts,
media-server helpers and translation pipelines.]=])
  endif()
endif()

include(CPack)
