# What `cmake --install` lays out under the prefix: the program, its desktop entry and metainfo, the team file
# type, the icons, the manual page and the package's documents.

install(TARGETS cyclora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped program also loses the compilers' names and versions (.comment), which nothing reads and lintian
# counts as an unneeded section.
if(CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/cyclora\" COMMAND_ERROR_IS_FATAL ANY)
    endif()
  ")
endif()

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
# The translations travel inside the program, where a software centre's compose cannot count them: the
# metainfo states each language's share of finished texts, taken from its .ts file.
set(CYCLORA_METAINFO_LANGUAGES "")
file(GLOB cyclora_metainfo_ts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/translations/cyclora_*.ts)
foreach(ts IN LISTS cyclora_metainfo_ts)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ts})
  string(REGEX REPLACE ".*/cyclora_([^/]+)\\.ts$" "\\1" lang ${ts})
  file(READ ${ts} ts_text)
  string(REGEX MATCHALL "<translation[ >]" all_texts "${ts_text}")
  string(REGEX MATCHALL "<translation type=\"(unfinished|vanished|obsolete)\"" open_texts "${ts_text}")
  string(REGEX MATCHALL "<translation type=\"(vanished|obsolete)\"" gone_texts "${ts_text}")
  list(LENGTH all_texts all_count)
  list(LENGTH open_texts open_count)
  list(LENGTH gone_texts gone_count)
  math(EXPR total "${all_count} - ${gone_count}")
  if(total GREATER 0)
    math(EXPR percentage "(${all_count} - ${open_count}) * 100 / ${total}")
    string(APPEND CYCLORA_METAINFO_LANGUAGES "    <lang percentage=\"${percentage}\">${lang}</lang>\n")
  endif()
endforeach()
string(STRIP "${CYCLORA_METAINFO_LANGUAGES}" CYCLORA_METAINFO_LANGUAGES)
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
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright ${cyclora_staged}/copyright @ONLY)
install(FILES ${cyclora_staged}/changelog.gz ${cyclora_staged}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cyclora)

# Completion for bash, where bash-completion loads it from when "cyclora" is first completed.
install(FILES ${cyclora_desktop}/cyclora.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  RENAME cyclora)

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
