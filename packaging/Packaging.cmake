# Installing and packaging the game as a desktop program: `cmake --install build --prefix P` puts
# the program in P/bin, the built data in P/share/zibb/data (where the program looks for it,
# relative to itself), the desktop entry in P/share/applications; the icon installs itself from
# the asset build (tools/icon). `make package` turns the same install into a Debian package.
include(GNUInstallDirs)

install(TARGETS zibb RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ZIBB_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zibb/data)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zibb.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zibb)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zibb on the Bridge team")
set(CPACK_PACKAGE_CONTACT "The Zibb on the Bridge team <maintainers@users.noreply.c-seed-5a95a5c0.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: drop objects from a bridge onto the traffic")
set(CPACK_PACKAGE_DESCRIPTION
    "Zibb stands on a bridge over a busy road and, for the boss's repair shop, drops
objects onto the traffic so that cars crash and become customers. Five areas,
eighteen objects and twenty character levels, played with the mouse or a touch screen.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime libraries (SDL2, SDL2_image, SDL2_mixer, Box2D, the C++ runtime) as dpkg-shlibdeps
# finds them in the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
