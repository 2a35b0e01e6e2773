# The browser build (`make web`): the game, the program's side and the browser program compiled
# with Emscripten into zibb.js and zibb.wasm beside index.html, and the desktop build's data
# packed by resolution into data/. The libraries come from scripts/web-libs.sh (ZIBB_WEB_LIBS);
# the data from the desktop build's asset build (ZIBB_NATIVE_DATA).
set(ZIBB_WEB_LIBS "" CACHE PATH "the libraries built for WebAssembly by scripts/web-libs.sh")
set(ZIBB_NATIVE_DATA "" CACHE PATH "the data folder of the desktop build")
if(NOT EXISTS ${ZIBB_WEB_LIBS}/lib/libSDL2.a)
  message(FATAL_ERROR "web: no libraries in '${ZIBB_WEB_LIBS}' (run scripts/web-libs.sh, or `make web`)")
endif()
set(prefix ${ZIBB_WEB_LIBS})

set(ZIBB_WARNINGS -Wall -Wextra)
# The game reports damaged data with exceptions, and the program catches them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

file(GLOB ZIBB_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.cpp)
add_library(zibbplatform STATIC ${ZIBB_PLATFORM_SOURCES})
target_include_directories(zibbplatform PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(zibbplatform SYSTEM PRIVATE ${prefix}/include ${prefix}/include/SDL2)
target_compile_options(zibbplatform PRIVATE ${ZIBB_WARNINGS})
target_link_libraries(zibbplatform PUBLIC ${prefix}/lib/libSDL2_image.a ${prefix}/lib/libSDL2_mixer.a
                      ${prefix}/lib/libbox2d.a ${prefix}/lib/libSDL2.a)

file(GLOB ZIBB_GAME_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/frame/*.cpp ${CMAKE_SOURCE_DIR}/traffic/*.cpp ${CMAKE_SOURCE_DIR}/objects/*.cpp
     ${CMAKE_SOURCE_DIR}/progression/*.cpp ${CMAKE_SOURCE_DIR}/screens/*.cpp ${CMAKE_SOURCE_DIR}/assets/*.cpp)
add_library(zibbgame STATIC ${ZIBB_GAME_SOURCES})
target_compile_options(zibbgame PRIVATE ${ZIBB_WARNINGS})
target_link_libraries(zibbgame PUBLIC zibbplatform)

file(GLOB ZIBB_PROGRAM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/main/*.cpp)
list(REMOVE_ITEM ZIBB_PROGRAM_SOURCES ${CMAKE_SOURCE_DIR}/main/main.cpp)
add_library(zibbprogram STATIC ${ZIBB_PROGRAM_SOURCES})
target_compile_options(zibbprogram PRIVATE ${ZIBB_WARNINGS})
target_link_libraries(zibbprogram PUBLIC zibbgame)

add_executable(zibb ${CMAKE_SOURCE_DIR}/web/WebMain.cpp)
set_target_properties(zibb PROPERTIES SUFFIX ".js")
target_compile_options(zibb PRIVATE ${ZIBB_WARNINGS})
target_link_libraries(zibb PRIVATE zibbprogram)
# SDL's sound in the browser calls these helpers of Emscripten's (a file: the build tool would
# take their leading dollar signs for its own).
file(WRITE ${CMAKE_BINARY_DIR}/library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(ZIBB_WEB_EXPORTS _main,_zibb_plan,_zibb_page_device,_zibb_frames_run,_zibb_frames_drawn,_zibb_dump,_zibb_scene,_zibb_busy_ms)
target_link_options(zibb PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=${ZIBB_WEB_EXPORTS} -sEXPORTED_RUNTIME_METHODS=callMain,ccall
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.json
  --pre-js ${CMAKE_SOURCE_DIR}/web/page.js)
set_property(TARGET zibb APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/page.js)

# The page around the program, and the data packed by resolution.
set(ZIBB_PAGE_FILES index.html page.css)
set(page_outputs)
foreach(f IN LISTS ZIBB_PAGE_FILES)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${f}
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${f} ${CMAKE_BINARY_DIR}/${f}
                     DEPENDS ${CMAKE_SOURCE_DIR}/web/${f} VERBATIM)
  list(APPEND page_outputs ${CMAKE_BINARY_DIR}/${f})
endforeach()
file(GLOB ZIBB_NATIVE_DATA_FILES CONFIGURE_DEPENDS ${ZIBB_NATIVE_DATA}/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/index.json
                   COMMAND python3 ${CMAKE_SOURCE_DIR}/web/pack_data.py ${ZIBB_NATIVE_DATA} ${CMAKE_BINARY_DIR}/data
                   DEPENDS ${CMAKE_SOURCE_DIR}/web/pack_data.py ${ZIBB_NATIVE_DATA_FILES}
                   COMMENT "Packing the data for the page" VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/favicon.png
                   COMMAND ${CMAKE_COMMAND} -E copy ${ZIBB_NATIVE_DATA}/icon.png ${CMAKE_BINARY_DIR}/favicon.png
                   DEPENDS ${ZIBB_NATIVE_DATA}/icon.png VERBATIM)
add_custom_target(page ALL DEPENDS ${page_outputs} ${CMAKE_BINARY_DIR}/data/index.json ${CMAKE_BINARY_DIR}/favicon.png)
