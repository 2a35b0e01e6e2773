# The libraries of the browser build: SDL2, SDL2_image, SDL2_mixer and Box2D built for WebAssembly
# by scripts/web-libs.sh into ZIBB_WEB_LIBS, and nlohmann-json's headers copied there, under the
# target names the desktop build finds them by, so the game's libraries are made the same way.
set(ZIBB_WEB_LIBS "" CACHE PATH "the libraries built for WebAssembly by scripts/web-libs.sh")
if(NOT EXISTS ${ZIBB_WEB_LIBS}/lib/libSDL2.a)
  message(FATAL_ERROR "web: no libraries in '${ZIBB_WEB_LIBS}' (run scripts/web-libs.sh, or `make web`)")
endif()
set(prefix ${ZIBB_WEB_LIBS})
foreach(lib SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer box2d::box2d nlohmann_json::nlohmann_json)
  add_library(${lib} INTERFACE IMPORTED)
  target_include_directories(${lib} SYSTEM INTERFACE ${prefix}/include)
endforeach()
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE ${prefix}/include/SDL2)
target_link_libraries(SDL2::SDL2 INTERFACE ${prefix}/lib/libSDL2.a)
target_link_libraries(SDL2_image::SDL2_image INTERFACE ${prefix}/lib/libSDL2_image.a SDL2::SDL2)
target_link_libraries(SDL2_mixer::SDL2_mixer INTERFACE ${prefix}/lib/libSDL2_mixer.a SDL2::SDL2)
target_link_libraries(box2d::box2d INTERFACE ${prefix}/lib/libbox2d.a)

# The game reports damaged data with exceptions, and the program catches them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
