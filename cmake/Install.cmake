# What `cmake --install` puts where a desktop finds it, and the Debian package made of it
# (`cpack -G DEB`, see scripts/package.sh):
#   bin/starsums                                   the game
#   share/applications/ID.desktop                  the menu entry
#   share/metainfo/ID.metainfo.xml                 what a software centre lists
#   share/icons/hicolor/{SxS,scalable}/apps/ID.*   the icon, 16 to 512 px and SVG
#   share/man/man6/starsums.6.gz                   the manual page
#   share/starsums/about.html                      the about page the menu opens
#   share/doc/starsums/{copyright,changelog.gz}    the licence and the release notes
# The version is the project's (CMakeLists.txt); every file here takes it from there.
set(STARSUMS_APP_ID org.starsums.starsums)
set(STARSUMS_LICENSE LicenseRef-proprietary)
set(STARSUMS_HOMEPAGE "https://starsums.example/" CACHE STRING
    "The project's web address (the software centre's link, and where its screenshots are)")
set(STARSUMS_MAINTAINER "The Starsums developers <developers@starsums.example>" CACHE STRING
    "Who answers for the package")

set(desktop_out ${CMAKE_BINARY_DIR}/desktop)
configure_file(data/desktop/starsums.desktop.in ${desktop_out}/${STARSUMS_APP_ID}.desktop @ONLY)
configure_file(data/desktop/starsums.metainfo.xml.in
               ${desktop_out}/${STARSUMS_APP_ID}.metainfo.xml @ONLY)
configure_file(data/desktop/starsums.6.in ${desktop_out}/starsums.6 @ONLY)
configure_file(data/desktop/changelog.in ${desktop_out}/changelog @ONLY)

# The manual page and the changelog are kept compressed, as Debian's tools expect.
find_program(GZIP gzip REQUIRED)
foreach(page starsums.6 changelog)
  add_custom_command(OUTPUT ${desktop_out}/${page}.gz
    COMMAND ${GZIP} -9 -n -c ${desktop_out}/${page} > ${desktop_out}/${page}.gz
    DEPENDS ${desktop_out}/${page} VERBATIM)
endforeach()

# The icon, drawn by the game's own artwork code at every size.
add_executable(starsums-icons app/desktop/icons/main.cpp)
target_link_libraries(starsums-icons PRIVATE starsums_frontend)
starsums_warnings(starsums-icons)
set(STARSUMS_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${STARSUMS_ICON_DIR}/drawn
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${STARSUMS_ICON_DIR}/hicolor ${STARSUMS_ICON_DIR}/web
  COMMAND starsums-icons ${STARSUMS_APP_ID} ${STARSUMS_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${STARSUMS_ICON_DIR}/drawn
  DEPENDS starsums-icons VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${STARSUMS_ICON_DIR}/drawn
  ${desktop_out}/starsums.6.gz ${desktop_out}/changelog.gz)

install(TARGETS starsums RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/about.html DESTINATION ${CMAKE_INSTALL_DATADIR}/starsums)
install(FILES ${desktop_out}/${STARSUMS_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_out}/${STARSUMS_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${STARSUMS_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${desktop_out}/starsums.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/starsums RENAME copyright)
install(FILES ${desktop_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/starsums)

# The Debian package: its dependencies come from the libraries the binary links
# (dpkg-shlibdeps), and the font the game draws its text with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME starsums)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Starsums developers")
set(CPACK_PACKAGE_CONTACT ${STARSUMS_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic quiz game for children")
# CPack puts the summary first and indents these lines (a blank line becomes " .").
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Little sums, big stars! Starsums helps children practise arithmetic in short,
friendly rounds: multiplication, addition, subtraction, division, squares,
square roots or a mix, ten questions on four big buttons against the clock.

Won levels earn stars, experience levels and rank titles; a daily challenge
keeps a streak, and a screen for grown-ups shows what was practised. Nothing
the child does leaves the computer.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A program to learn with (Debian's "games" section is for programs in /usr/games).
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${STARSUMS_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
