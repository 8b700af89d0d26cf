# The Debian package, made by cpack from what cmake --install puts in place. scripts/package.sh
# configures a Release build with CMAKE_INSTALL_PREFIX=/usr and runs cpack in it.

# The licence and the release history, where Debian keeps every package's: share/doc/gigwright.
# The history is in Debian's changelog format, compressed as the manual pages are.
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
configure_file(packaging/changelog ${changelog} COPYONLY)
add_custom_command(OUTPUT ${changelog}.gz
    COMMAND ${GZIP_PROGRAM} -9nkf ${changelog}
    DEPENDS ${changelog}
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(gigwright_changelog ALL DEPENDS ${changelog}.gz)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gigwright RENAME copyright)
install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gigwright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gigwright)
set(CPACK_PACKAGE_VENDOR "The Gigwright developers")
set(CPACK_PACKAGE_CONTACT "The Gigwright developers <gigwright@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The game finds its plots' module relative to its own binary, with the paths this build was
# configured with: the package must hold the files where cmake --install puts them.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[band-management game: take a rock band to the top of the chart
Gigwright is a single-player, turn-based management game. From your office
you hire a band of four, have it write songs, send demo tapes to the record
label, release singles, play gigs and read the reviews, and watch a 70-place
music chart in which the band's singles compete with fifty rival bands, one
week at a time, for as long as the money lasts.

Gigwright Editor, in the same package, edits the rival bands.]])
# The libraries the programs and the plots' module link come from dpkg-shlibdeps. The toolkit's
# SVG and X11 plugins are in the packages of the libraries it finds (libqt6svg6, libqt6gui6),
# so they come along; the look needs the DejaVu fonts that the style sheet names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
