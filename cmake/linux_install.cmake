# Installation: the program, its desktop entry, icons and AppStream metadata,
# and the example workspace for a first data.ini (see examples/install.sh).
include(GNUInstallDirs)
set(ZEMTA_APP_ID org.zemta.Zemta)
install(TARGETS zemta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES dist/${ZEMTA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${ZEMTA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 32 48 128 256)
  install(FILES res/icons/zemta_${size}.png RENAME zemta.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES res/icons/zemta.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zemta USE_SOURCE_PERMISSIONS
        PATTERN .gitattributes EXCLUDE)
# Debian's documentation files: the changelog compressed as Debian wants it.
add_custom_command(OUTPUT changelog.gz
                   COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/dist/changelog > changelog.gz
                   DEPENDS dist/changelog VERBATIM)
add_custom_target(zemta_changelog ALL DEPENDS changelog.gz)
install(FILES dist/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A Debian package (scripts/package.sh): its library dependencies come from
# dpkg-shlibdeps; the window-system plugins are no library it links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zemta)
set(CPACK_PACKAGE_VERSION 1.00)
set(CPACK_PACKAGE_CONTACT "The Zemta developers <zemta-devel@zemta.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "diary editor for the Velkin generator")
set(CPACK_PACKAGE_DESCRIPTION "Zemta lists the diary entry files of a manuscript folder in a tree by month
and day, creates, edits, saves and deletes them, edits the generator's settings
and starts the generator. Its interface is Japanese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-ipafont-gothic, xdg-utils, ruby")
set(CPACK_STRIP_FILES ON)
include(CPack)
