# The Debian package, built by CPack from what `cmake --install` lays out (scripts/package runs it).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cyclora)
set(CPACK_PACKAGE_VENDOR Loomwork)
set(CPACK_PACKAGE_CONTACT "Loomwork <mail@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${CYCLORA_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "biorhythm charts for a family or a team")
set(CPACK_PACKAGE_DESCRIPTION [[
Cyclora draws biorhythm charts for a group of people: a family, a sports
team, a task group. For a window of 39 days it shows every member's
Physical, Emotional, Intellectual and Intuitive curves, a Composite curve
and a Female band, one panel under the other, or compares the composites
of up to six members on one grid.

It prints the chart, exports it as PNG, PDF or SVG from the command line,
and converts team files to and from JSON for scripts.]])
# Files are installed below DESTDIR with the real prefix, so the desktop entry names the program where the
# package puts it, and no database is refreshed inside the package.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CycloraPackageTimes.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages come from the program's own links; the chart's texts are laid out for Arial's
# metrics, which Liberation Sans shares.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# The program's own translations are built in; Qt's, for its standard dialogs, come from Debian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
