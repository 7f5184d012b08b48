# What `cmake --install build --prefix P` lays out: the game finds everything beside its own bin
# folder (P/share/kelmo), so the installed copy needs nothing from the source or the build tree.
#
#   P/bin/kelmo, kelmo-services    the game and its local stand-in services
#   P/bin/kelmo-play               starts the two together, as ./play does
#   P/share/kelmo/                 tables and texts (data), art, audio, the welcome notice
#   P/share/applications/kelmo.desktop, P/share/icons/hicolor/scalable/apps/kelmo.svg
#
# The QML is compiled into the program; Qt's own QML modules come from the system's packages.

# The launcher and the notice it publishes sit in the build tree where an installed copy has them, so
# that ./play and the installed game start the same way.
configure_file(${PROJECT_SOURCE_DIR}/packaging/kelmo-play.in ${CMAKE_BINARY_DIR}/bin/kelmo-play @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(${PROJECT_SOURCE_DIR}/content/notices/notice.json ${CMAKE_BINARY_DIR}/share/kelmo/notices/notice.json
  COPYONLY)

install(TARGETS kelmo kelmo-services RUNTIME DESTINATION bin)
install(PROGRAMS ${CMAKE_BINARY_DIR}/bin/kelmo-play DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/kelmo/ DESTINATION share/kelmo
  PATTERN "*.stamp" EXCLUDE)
# The icon is the bun from the creature art, as the build draws it.
install(FILES ${CMAKE_BINARY_DIR}/share/kelmo/art/kelm/kelm_00_012.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME kelmo.svg)
# The desktop entry names the launcher by its full installed path, known only when installing.
install(CODE "
  set(KELMO_BIN \"\${CMAKE_INSTALL_PREFIX}/bin\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/kelmo.desktop.in\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/kelmo.desktop\" @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/kelmo.desktop\")
")
