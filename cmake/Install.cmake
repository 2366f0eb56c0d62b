# Installing the program like a desktop program, and the Debian package made from it.
#   cmake --install build/release --prefix /some/where
#   cd build/release && cpack -G DEB
# installs (or packs) bin/molekuele, bin/molekuele-sim, bin/molekuele-gallery with its
# sample table in share/molekuele, the desktop entry, the AppStream
# metadata, the icon in the hicolor theme, both manual pages, and the copyright file and
# changelog in share/doc/molekuele.
#   -DMOLEKUELE_MAINTAINER="Name <address>"  names the package's maintainer.

include(GNUInstallDirs)

install(TARGETS molekuele molekuele-sim molekuele-gallery RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/gallery/pt100.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/molekuele)

# The desktop entry is named as the main window is titled.
file(STRINGS ${PROJECT_SOURCE_DIR}/app/Unit1.cpp caption_line ENCODING UTF-8 REGEX "SetCaption\\(\"[^\"]+\"\\)")
if(NOT caption_line MATCHES "SetCaption\\(\"([^\"]+)\"\\)")
  message(FATAL_ERROR "The main window's title was not found in app/Unit1.cpp")
endif()
set(MOLEKUELE_TITLE "${CMAKE_MATCH_1}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/molekuele.desktop.in
               ${PROJECT_BINARY_DIR}/packaging/molekuele.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/molekuele.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(MOLEKUELE_VERSION 1.0.0)
set(MOLEKUELE_MAINTAINER "molekuele developers <molekuele-developers@users.noreply.example.org>"
    CACHE STRING "The Debian package's maintainer, as Name <address>")

# The AppStream metadata, which software centres list the program by.
set(MOLEKUELE_APPSTREAM_ID io.github.molekuele.molekuele)
configure_file(${PROJECT_SOURCE_DIR}/packaging/molekuele.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${MOLEKUELE_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${MOLEKUELE_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon, drawn from the particle pictures at build time.
add_executable(molekuele-icon ${PROJECT_SOURCE_DIR}/packaging/MakeIcon.cpp)
target_include_directories(molekuele-icon PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(molekuele-icon PRIVATE molekuele_ui Qt6::Gui)
set(MOLEKUELE_ICON_SIZES 16 32 48 64 128 256)
set(icon_dir ${PROJECT_BINARY_DIR}/packaging/icons)
set(icon_files ${icon_dir}/molekuele.svg)
foreach(size ${MOLEKUELE_ICON_SIZES})
  list(APPEND icon_files ${icon_dir}/${size}/molekuele.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND molekuele-icon ${icon_dir} ${MOLEKUELE_ICON_SIZES}
                   DEPENDS molekuele-icon
                   COMMENT "Drawing the icon")
add_custom_target(molekuele_icons ALL DEPENDS ${icon_files})
foreach(size ${MOLEKUELE_ICON_SIZES})
  install(FILES ${icon_dir}/${size}/molekuele.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_dir}/molekuele.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual pages and the changelog, compressed as Debian keeps them.
find_program(GZIP_PROGRAM gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
set(compressed)
foreach(source ${PROJECT_SOURCE_DIR}/packaging/molekuele.1 ${PROJECT_SOURCE_DIR}/packaging/molekuele-sim.1
               ${PROJECT_SOURCE_DIR}/packaging/molekuele-gallery.1 ${PROJECT_BINARY_DIR}/packaging/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${name}.gz
                     COMMAND ${GZIP_PROGRAM} -9 -n -c ${source} > ${PROJECT_BINARY_DIR}/packaging/${name}.gz
                     DEPENDS ${source}
                     COMMENT "Compressing ${name}")
  list(APPEND compressed ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
endforeach()
add_custom_target(molekuele_manual ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/packaging/molekuele.1.gz ${PROJECT_BINARY_DIR}/packaging/molekuele-sim.1.gz
              ${PROJECT_BINARY_DIR}/packaging/molekuele-gallery.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/molekuele)

# The Debian package: what it depends on is read off the installed programs by
# dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME molekuele)
set(CPACK_PACKAGE_VERSION ${MOLEKUELE_VERSION})
set(CPACK_PACKAGE_VENDOR "molekuele")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "particle cloud simulation with a live parameter window")
set(CPACK_PACKAGE_DESCRIPTION
    "A cloud of up to 200 000 particles that push one another apart, fall\n"
    "towards the centre, lose speed to friction and bounce off the edges, drawn\n"
    "live and steered from a small parameter window. Includes molekuele-sim,\n"
    "which runs the same cloud without a window, and molekuele-gallery, which\n"
    "shows every control of its edit library.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MOLEKUELE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland plugin: without it a Wayland desktop runs the program through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_STRIP_FILES ON)
include(CPack)
