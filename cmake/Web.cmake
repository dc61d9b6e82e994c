# The browser build (./web.sh): Emscripten, the libraries web.sh built into
# HEXHUNT_WEB_DEPS, and platform/web instead of the desktop's FFmpeg, libcurl and
# process backends. The game is one wasm with its script and a data package (the
# content, the sounds as Ogg Vorbis, the fonts), beside a page of its own.
set(HEXHUNT_WEB_DEPS "" CACHE PATH "The prefix of the browser build's libraries (web.sh builds it)")
set(HEXHUNT_WEB_STAGE "" CACHE PATH "The game's data as the browser build packs it (web.sh prepares it)")
if(NOT EMSCRIPTEN OR NOT IS_DIRECTORY "${HEXHUNT_WEB_DEPS}/lib" OR NOT IS_DIRECTORY "${HEXHUNT_WEB_STAGE}")
  message(FATAL_ERROR "HEXHUNT_WEB builds through ./web.sh (Emscripten, HEXHUNT_WEB_DEPS and HEXHUNT_WEB_STAGE)")
endif()

add_compile_options(-fexceptions
  # libc++ 13 has only the experimental coroutines (engine/core/Coroutine.h), which clang 14
  # calls deprecated; and simdjson says at every include that wasm32 has no fast kernels.
  -Wno-deprecated-experimental-coroutine -Wno-\#pragma-messages)
add_compile_definitions(HEXHUNT_WEB)
add_link_options(-fexceptions)

function(hexhunt_web_library target archive)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${HEXHUNT_WEB_DEPS}/lib/${archive}
                        INTERFACE_INCLUDE_DIRECTORIES ${HEXHUNT_WEB_DEPS}/include
                        INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
hexhunt_web_library(web_sdl2 libSDL2.a)
hexhunt_web_library(web_freetype libfreetype.a)
hexhunt_web_library(web_sdl2_ttf libSDL2_ttf.a web_freetype web_sdl2)
hexhunt_web_library(web_sdl2_image libSDL2_image.a web_sdl2)
hexhunt_web_library(web_sdl2_mixer libSDL2_mixer.a web_sdl2)
hexhunt_web_library(web_sqlite libsqlite3.a)
hexhunt_web_library(web_nettle libnettle.a)
hexhunt_web_library(web_simdjson libsimdjson.a)
hexhunt_web_library(web_pugixml libpugixml.a)
add_library(web_headers INTERFACE)  # nlohmann/json, utf8cpp and CLI11
target_include_directories(web_headers INTERFACE ${HEXHUNT_WEB_DEPS}/include ${HEXHUNT_WEB_DEPS}/include/utf8cpp)

file(READ ${CMAKE_SOURCE_DIR}/data/content/letter_code.json LETTER_CODE_JSON)
configure_file(${CMAKE_SOURCE_DIR}/game/content/LetterCodeJson.h.in
               ${CMAKE_BINARY_DIR}/generated/game/content/LetterCodeJson.h @ONLY)

# The layers as the desktop has them; the platform's without the desktop-only backends.
function(hexhunt_web_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/platform/(video|net)/")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
hexhunt_web_layer(engine engine)
hexhunt_web_layer(platform platform engine)
target_link_libraries(platform PRIVATE web_sdl2_ttf web_sdl2_mixer web_sdl2_image web_sdl2 web_sqlite)
hexhunt_web_layer(game game engine)
target_link_libraries(game PRIVATE web_simdjson web_nettle web_pugixml PUBLIC web_headers)
target_include_directories(game PRIVATE ${CMAKE_BINARY_DIR}/generated)
hexhunt_web_layer(scene scene game engine)
target_compile_definitions(scene PRIVATE HEXHUNT_SOUND_EXTENSION=".ogg")
hexhunt_web_layer(launch app scene game platform engine)
# The version, written as the desktop build writes it (dist/cmake/Package.cmake).
add_custom_target(version_text
                  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
                          -DOUT=${CMAKE_BINARY_DIR}/generated/app/VersionText.h
                          -P ${CMAKE_SOURCE_DIR}/dist/cmake/WriteVersion.cmake
                  BYPRODUCTS ${CMAKE_BINARY_DIR}/generated/app/VersionText.h VERBATIM)
add_dependencies(launch version_text)
target_include_directories(launch PRIVATE ${CMAKE_BINARY_DIR}/generated)

add_executable(hexhunt main.cpp)
target_link_libraries(hexhunt PRIVATE launch)
set_target_properties(hexhunt PROPERTIES SUFFIX ".js")
# EM_ASM names its arguments $0, $1, ...
target_compile_options(hexhunt PRIVATE -Wno-dollar-in-identifier-extension)
# The data package is rebuilt whenever web.sh staged the data anew.
set_property(TARGET hexhunt APPEND PROPERTY LINK_DEPENDS ${HEXHUNT_WEB_STAGE}/stamp)
file(WRITE ${CMAKE_BINARY_DIR}/runtime-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(hexhunt PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # SDL's audio resumes the page's AudioContext at the first tap; it needs these from the
  # runtime (read from a file: a shell would take their $ for its own).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/runtime-functions.json"
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_malloc\",\"_free\"]"
  "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"ENV\"]"
  "SHELL:--preload-file ${HEXHUNT_WEB_STAGE}/data@/hexhunt/data"
  "SHELL:--preload-file ${HEXHUNT_WEB_STAGE}/fonts@/usr/share/fonts/truetype/lato")
