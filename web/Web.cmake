# The browser build (`make web`): the browser program on the game's libraries, compiled with
# Emscripten into zibb.js and zibb.wasm beside index.html, and the desktop build's data (from its
# asset build, ZIBB_NATIVE_DATA) packed by resolution into data/.
set(ZIBB_NATIVE_DATA "" CACHE PATH "the data folder of the desktop build")

# The browser program stands on the top layer, as main/main.cpp does.
add_executable(zibb ${CMAKE_SOURCE_DIR}/web/WebMain.cpp)
set_target_properties(zibb PROPERTIES SUFFIX ".js")
target_include_directories(zibb PRIVATE ${CMAKE_BINARY_DIR}/layers/main)
target_compile_options(zibb PRIVATE ${ZIBB_WARNINGS})
target_link_libraries(zibb PRIVATE zibbmain)
# SDL's sound in the browser calls these helpers of Emscripten's (a file: the build tool would
# take their leading dollar signs for its own).
file(WRITE ${CMAKE_BINARY_DIR}/library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(ZIBB_WEB_EXPORTS _main,_zibb_plan,_zibb_page_device,_zibb_frames_run,_zibb_frames_drawn,_zibb_dump,_zibb_scene,_zibb_busy_ms,_zibb_data_pending,_zibb_page_holds,_zibb_save_stored)
target_link_options(zibb PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=${ZIBB_WEB_EXPORTS} -sEXPORTED_RUNTIME_METHODS=callMain,ccall
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.json
  --pre-js ${CMAKE_SOURCE_DIR}/web/page.js)
set_property(TARGET zibb APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/page.js)

# The page around the program, the data packed by resolution and stage, and the site made of
# them: content-hashed names, index.html, the manifest, the service worker, .gz and .br copies.
set(ZIBB_NATIVE_ICONS "${ZIBB_NATIVE_DATA}/../icons/web" CACHE PATH "the web app icons of the desktop build")
set(ZIBB_NATIVE_ART_TOOL "${ZIBB_NATIVE_DATA}/../tools/art/zibb_art" CACHE FILEPATH
    "the desktop build's drawing tool, which bleeds the sprites' edge colours into the squeezed pages again")
set(ZIBB_PAGE_SOURCES index.html page.css loader.js sw.js manifest.webmanifest)
set(page_sources)
foreach(f IN LISTS ZIBB_PAGE_SOURCES)
  list(APPEND page_sources ${CMAKE_SOURCE_DIR}/web/${f})
endforeach()
file(GLOB ZIBB_NATIVE_DATA_FILES CONFIGURE_DEPENDS ${ZIBB_NATIVE_DATA}/*)
# The squeezed PNGs are kept by content in the cache, so a rebuild squeezes only what changed.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/index.json
                   COMMAND python3 ${CMAKE_SOURCE_DIR}/web/pack_data.py ${ZIBB_NATIVE_DATA} ${CMAKE_BINARY_DIR}/data
                           ${CMAKE_BINARY_DIR}/squeezed ${ZIBB_NATIVE_ART_TOOL}
                   DEPENDS ${CMAKE_SOURCE_DIR}/web/pack_data.py ${ZIBB_NATIVE_DATA_FILES} ${ZIBB_NATIVE_ART_TOOL}
                   COMMENT "Packing the data for the page" VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/sw.js
                   COMMAND python3 ${CMAKE_SOURCE_DIR}/web/publish.py ${CMAKE_SOURCE_DIR}/web ${CMAKE_BINARY_DIR}
                           ${ZIBB_NATIVE_ICONS}
                   DEPENDS ${CMAKE_SOURCE_DIR}/web/publish.py ${page_sources} ${CMAKE_BINARY_DIR}/data/index.json
                           zibb ${ZIBB_NATIVE_ICONS}/icon-192.png ${ZIBB_NATIVE_ICONS}/icon-512.png
                           ${ZIBB_NATIVE_ICONS}/icon-maskable-512.png
                   COMMENT "Making the site: hashed names, the page, the service worker, compressed copies" VERBATIM)
add_custom_target(page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html)
