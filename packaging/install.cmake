# `cmake --install` lays the game out in the Debian games layout: the program in
# games/, its data in share/games/brindleton/, and the launcher entry, icons,
# AppStream metainfo, man page, copyright and changelog in share/. CPack makes it
# a Debian package. Everything installed is made by the game's own target.

install(TARGETS brindleton RUNTIME DESTINATION ${BRINDLETON_PROGRAM_DESTINATION})
# Debian's strip drops the compilers' names as well; the plain strip of the install and CPack keeps them.
if(CMAKE_OBJCOPY)
  add_custom_command(TARGET brindleton POST_BUILD COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:brindleton>)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${BRINDLETON_DATA_DESTINATION})
install(DIRECTORY ${BRINDLETON_LOCALE_DIR}/ DESTINATION ${BRINDLETON_DATA_DESTINATION}/locale FILES_MATCHING PATTERN "*.mo")
set(BRINDLETON_APP_ID io.github.quenlar.brindleton)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/brindleton.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${BRINDLETON_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
set(BRINDLETON_DOC_DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/brindleton)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${BRINDLETON_DOC_DESTINATION})

# The man page and the changelog go compressed, without a time stamp, as Debian keeps them.
set(compressed_folder ${PROJECT_BINARY_DIR}/packaging)
set(compressed)
foreach(page IN ITEMS brindleton.6 changelog)
  add_custom_command(OUTPUT ${compressed_folder}/${page}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed_folder}
                     COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/${page} > ${compressed_folder}/${page}.gz
                     DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${page}
                     COMMENT "Compressing ${page}")
  list(APPEND compressed ${compressed_folder}/${page}.gz)
endforeach()
add_custom_target(brindleton_compressed_docs DEPENDS ${compressed})
add_dependencies(brindleton brindleton_compressed_docs)
install(FILES ${compressed_folder}/brindleton.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${compressed_folder}/changelog.gz DESTINATION ${BRINDLETON_DOC_DESTINATION})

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
  add_custom_target(brindleton_icons DEPENDS ${icon_folder}/hicolor/512x512/apps/brindleton.png)
  add_dependencies(brindleton brindleton_icons)
  install(DIRECTORY ${icon_folder}/hicolor DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brindleton)
set(CPACK_PACKAGE_VENDOR Quenlar)
set(CPACK_PACKAGE_CONTACT "Brindleton maintainers <brindleton@quenlar.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D twisty-cube puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
    "Turn the layers of cubes from 2x2x2 to 8x8x8 back to one colour a face: stage\n"
    "play with a limited number of moves, classic timed play with missions, and\n"
    "versus races against the computer or other players.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY brindleton)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
# The libraries the program links, with their versions, as dpkg-shlibdeps finds them;
# debian-depends.txt adds what it opens at run time, debian-recommends.txt what it does without.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian-depends.txt depends REGEX "^[^#]")
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian-recommends.txt recommends REGEX "^[^#]")
list(JOIN recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
include(CPack)
