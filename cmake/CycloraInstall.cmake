# What `cmake --install` lays out under the prefix: the program, its desktop entry and metainfo, the team file
# type, the icons, the manual page and the package's documents.

install(TARGETS cyclora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(cyclora_desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
set(cyclora_icons ${PROJECT_SOURCE_DIR}/resources/icons)
set(cyclora_staged ${PROJECT_BINARY_DIR}/install)

# The desktop entry names the program by its path, which is known only once the prefix is: `--prefix` may
# move it at install time.
set(CYCLORA_EXEC "@CYCLORA_EXEC@")
configure_file(${cyclora_desktop}/cyclora.desktop.in ${cyclora_staged}/cyclora.desktop.in @ONLY)
install(CODE "
  set(CYCLORA_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/cyclora\")
  configure_file(\"${cyclora_staged}/cyclora.desktop.in\" \"${cyclora_staged}/${CYCLORA_APP_ID}.desktop\" @ONLY)
")
install(FILES ${cyclora_staged}/${CYCLORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CYCLORA_SCREENSHOTS ${CYCLORA_HOMEPAGE}/raw/main/docs/screenshots)
configure_file(${cyclora_desktop}/cyclora.metainfo.xml.in ${cyclora_staged}/${CYCLORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${cyclora_staged}/${CYCLORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${cyclora_desktop}/cyclora.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME ${CYCLORA_APP_ID}.xml)

# Icons: the drawings themselves, and the fixed sizes that menus and software centres without SVG ask for.
install(FILES ${cyclora_icons}/cyclora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${CYCLORA_APP_ID}.svg)
install(FILES ${cyclora_icons}/application-x-cyclora-team.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
set(cyclora_pngs)
foreach(size 48 256)
  foreach(icon IN ITEMS "apps/${CYCLORA_APP_ID}:cyclora" "mimetypes/application-x-cyclora-team:application-x-cyclora-team")
    string(REPLACE ":" ";" parts ${icon})
    list(GET parts 0 target)
    list(GET parts 1 source)
    set(png ${cyclora_staged}/icons/${size}x${size}/${target}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:cyclora_render_icons>
        ${png} ${cyclora_icons}/${source}.svg=${size}x${size}
      DEPENDS cyclora_render_icons ${cyclora_icons}/${source}.svg
      COMMENT "Drawing ${target} at ${size} px" VERBATIM)
    list(APPEND cyclora_pngs ${png})
  endforeach()
  install(DIRECTORY ${cyclora_staged}/icons/${size}x${size}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size})
endforeach()

# Manual page and changelog go compressed as Debian wants them, without a time stamp so that builds repeat.
find_program(CYCLORA_GZIP gzip REQUIRED)
set(cyclora_gz)
foreach(doc IN ITEMS "docs/cyclora.1:cyclora.1.gz" "packaging/changelog:changelog.gz")
  string(REPLACE ":" ";" parts ${doc})
  list(GET parts 0 source)
  list(GET parts 1 target)
  add_custom_command(OUTPUT ${cyclora_staged}/${target}
    COMMAND ${CYCLORA_GZIP} -9nc ${PROJECT_SOURCE_DIR}/${source} > ${cyclora_staged}/${target}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source} COMMENT "Compressing ${source}")
  list(APPEND cyclora_gz ${cyclora_staged}/${target})
endforeach()
add_custom_target(cyclora_install_files ALL DEPENDS ${cyclora_pngs} ${cyclora_gz})
install(FILES ${cyclora_staged}/cyclora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The package's documents, under the package's name rather than the project's.
install(FILES ${cyclora_staged}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cyclora)

# Refresh the MIME database when installing straight onto this machine; a package leaves that to the
# system's triggers.
install(CODE [[
  if(NOT DEFINED ENV{DESTDIR} OR "$ENV{DESTDIR}" STREQUAL "")
    find_program(CYCLORA_UPDATE_MIME update-mime-database)
    if(CYCLORA_UPDATE_MIME)
      execute_process(COMMAND ${CYCLORA_UPDATE_MIME} "${CMAKE_INSTALL_PREFIX}/share/mime" OUTPUT_QUIET ERROR_QUIET)
    endif()
  endif()
]])

# The sample team, which the manual page opens in its examples.
install(FILES ${PROJECT_SOURCE_DIR}/examples/family.zyk ${PROJECT_SOURCE_DIR}/examples/family.json
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cyclora/examples)

# A system install is what the package holds; lintian reads its notes on the package there.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME cyclora)
endif()
