# The desktop program's installed tree and its Debian package (cpack -G DEB, or scripts/package.sh):
# the program in games/ (where Debian keeps games) and named in bin/ too, its content in share/fogstep/assets (where AssetDirectory looks beside
# ../share), a desktop entry, the icon, AppStream metadata, a manual page and the copyright.
include(GNUInstallDirs)

install(TARGETS fogstep RUNTIME DESTINATION games)
# Through the link the program still finds its folder as games/: /proc/self/exe names the file.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
file(CREATE_LINK ../games/fogstep ${CMAKE_BINARY_DIR}/packaging/fogstep SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/packaging/fogstep DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fogstep/assets)
install(FILES packaging/fogstep.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES web/icons/fogstep.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/games.fogstep.Fogstep.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Debian keeps manual pages and changelogs compressed, and reproducibly so (no name or time in
# gzip's header).
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  set(FOGSTEP_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
  file(WRITE ${FOGSTEP_PACKAGING_DIR}/changelog
    "fogstep (${PROJECT_VERSION}) unstable; urgency=low\n\n"
    "  * The desktop game as a package.\n\n"
    " -- Fogstep developers <fogstep@fogstep.invalid>  Sat, 26 Dec 2026 12:00:00 +0000\n")
  add_custom_command(OUTPUT ${FOGSTEP_PACKAGING_DIR}/fogstep.6.gz ${FOGSTEP_PACKAGING_DIR}/changelog.gz
    COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_SOURCE_DIR}/packaging/fogstep.6 > ${FOGSTEP_PACKAGING_DIR}/fogstep.6.gz
    COMMAND ${GZIP_PROGRAM} -9nc ${FOGSTEP_PACKAGING_DIR}/changelog > ${FOGSTEP_PACKAGING_DIR}/changelog.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/fogstep.6 ${FOGSTEP_PACKAGING_DIR}/changelog)
  add_custom_target(fogstep-packaging ALL
    DEPENDS ${FOGSTEP_PACKAGING_DIR}/fogstep.6.gz ${FOGSTEP_PACKAGING_DIR}/changelog.gz)
  install(FILES ${FOGSTEP_PACKAGING_DIR}/fogstep.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${FOGSTEP_PACKAGING_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fogstep)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Fogstep developers <fogstep@fogstep.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hop along an endless strip ahead of a creeping fog")
set(CPACK_PACKAGE_DESCRIPTION
  "A single-player survival game: hop tile by tile along an endless strip
while a fog creeps up from behind, strike or dodge enemies and traps,
gather food against hunger and bank gold.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The UI font is Debian's DejaVu, read from where that package puts it.
set(FOGSTEP_PACKAGE_DEPENDS "fonts-dejavu-core")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND FOGSTEP_PACKAGE_DEPENDS
    ", libc6, libstdc++6, libgcc-s1, libsdl2-2.0-0, libepoxy0, libgl1, libsqlite3-0")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${FOGSTEP_PACKAGE_DEPENDS})
include(CPack)
