# The game as a web page (scripts/web): brindleton.js and brindleton.wasm, with
# the shipped data and the page's fonts packed beside them in brindleton.data.

# The page's native layer, on the desktop layer's reply queue.
file(GLOB WEB_NATIVE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/native/web/*.cpp)
add_library(brindleton_web_native STATIC ${WEB_NATIVE_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/native/reply_queue.cpp)
target_link_libraries(brindleton_web_native PUBLIC brindleton_platform)
target_compile_options(brindleton_web_native PRIVATE ${BRINDLETON_WARNINGS})

add_executable(brindleton ${CMAKE_CURRENT_SOURCE_DIR}/app/web_main.cpp)
target_link_libraries(brindleton PRIVATE brindleton_game brindleton_sdl brindleton_web_native brindleton_command_line)
target_compile_options(brindleton PRIVATE ${BRINDLETON_WARNINGS})
set(BRINDLETON_WEB_FONTS "" CACHE PATH "The folder of the page's font subsets (scripts/web makes it)")
target_link_options(brindleton PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -pthread -sPTHREAD_POOL_SIZE=4
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sEXPORTED_RUNTIME_METHODS=ccall,FS,IDBFS
  -lidbfs.js
  # SDL's audio calls these from its own JavaScript, which the linker does not see.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/platform/web/sdl_library_functions.json
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${BRINDLETON_WEB_FONTS}@/fonts"
  "SHELL:--preload-file ${BRINDLETON_LOCALE_DIR}@/assets/locale")
add_dependencies(brindleton brindleton_texts)
