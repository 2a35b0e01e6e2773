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
set(ZIBB_WEB_EXPORTS _main,_zibb_plan,_zibb_page_device,_zibb_frames_run,_zibb_frames_drawn,_zibb_dump,_zibb_scene,_zibb_busy_ms,_zibb_page_holds,_zibb_save_stored)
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
