# `cmake --install` and the Debian package: the program, its assets, the desktop entry and the
# icon under the prefix. Only the game installs; tests, benchmarks and helpers stay in the build,
# so installing needs only the game built (not every test program).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
install(TARGETS scrapfur RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${SCRAPFUR_ASSETS_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/scrapfur.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/icons/scrapfur.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/icons/scrapfur-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME scrapfur.png)
endforeach()

# `make package` (or `cpack` in a release build folder): build/release/scrapfur_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scrapfur)
set(CPACK_PACKAGE_VENDOR "Scrapfur")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D arena shooter with cartoon animal fighters")
set(CPACK_PACKAGE_DESCRIPTION
    "Side-view arena battles of cartoon animal fighters against bots in seven modes, with a\nprogression game around them. The texts are Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Scrapfur developers <scrapfur@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links come from dpkg-shlibdeps; the UI font is opened by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
include(CPack)
