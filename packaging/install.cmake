# What `cmake --install` puts where, and the Debian package cpack builds from it. The game finds its
# data from the executable: <bin>/../share/velmora.
include("${CMAKE_CURRENT_LIST_DIR}/art.cmake")

set(data_dir "${CMAKE_INSTALL_DATADIR}/velmora")
install(TARGETS velmora RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/scenes" "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_SOURCE_DIR}/scenarios"
        DESTINATION "${data_dir}")
install(DIRECTORY "${VELMORA_ART_DIR}" DESTINATION "${data_dir}")
install(FILES "${CMAKE_CURRENT_LIST_DIR}/velmora.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/assets/icon.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps"
        RENAME velmora.png)

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Story game: a girl gets ready for a beauty pageant")
set(CPACK_PACKAGE_DESCRIPTION "A touch-driven 2D story game: check-up, kitchen, hall cleaning, quiz and more, with coins, gems and a fortune wheel, played with mouse or touch.")
set(CPACK_PACKAGE_CONTACT "Velmora developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the executable links (SDL2 and its libraries, SQLite, librsvg once
# linked); the fonts it opens by path are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-lobster, fonts-dejavu-core")
include(CPack)
