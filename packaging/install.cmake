# `cmake --install` lays the game out as a desktop program (bin/, share/brindleton/,
# the launcher entry, its icon and the man page) and CPack makes it a Debian package.

install(TARGETS brindleton RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${BRINDLETON_DATA_DESTINATION})
install(DIRECTORY ${BRINDLETON_LOCALE_DIR}/ DESTINATION ${BRINDLETON_DATA_DESTINATION}/locale FILES_MATCHING PATTERN "*.mo")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/brindleton.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/brindleton.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icon is painted by the game's own sprite painter at the usual sizes.
if(TARGET brindleton_sdl)
  add_executable(paint_icons ${PROJECT_SOURCE_DIR}/tools/icon/paint_icons.cpp ${PROJECT_SOURCE_DIR}/tools/icon/app_icon.cpp)
  target_link_libraries(paint_icons PRIVATE brindleton_game brindleton_sdl)
  target_compile_options(paint_icons PRIVATE ${BRINDLETON_WARNINGS})
  set(icon_folder ${PROJECT_BINARY_DIR}/icons)
  add_custom_command(OUTPUT ${icon_folder}/hicolor/512x512/apps/brindleton.png
                     COMMAND paint_icons ${icon_folder}
                     DEPENDS paint_icons
                     COMMENT "Painting the launcher icon")
  add_custom_target(brindleton_icons ALL DEPENDS ${icon_folder}/hicolor/512x512/apps/brindleton.png)
  install(DIRECTORY ${icon_folder}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brindleton)
set(CPACK_PACKAGE_VENDOR Quenlar)
set(CPACK_PACKAGE_CONTACT "Brindleton maintainers <brindleton@quenlar.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D twisty-cube puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Cubes from 2x2x2 to 8x8x8: stage play, classic timed play with missions and versus races.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY brindleton)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian-depends.txt depends REGEX "^[^#]")
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
