# The version, the icons, the man page, the software-centre metadata and the Debian
# package of the game. Included by the top CMakeLists.txt after the game's own install
# rules; `cpack -G DEB` (./install.sh --deb) packs what `cmake --install` lays out.
set(dist ${CMAKE_SOURCE_DIR}/dist)
set(generated ${CMAKE_BINARY_DIR}/generated)

# The version: CMake's project version and, in a git checkout, its description,
# written at every build into a header that only app/Version.cpp includes.
add_custom_target(version_text
                  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
                          -DOUT=${generated}/app/VersionText.h -P ${dist}/cmake/WriteVersion.cmake
                  BYPRODUCTS ${generated}/app/VersionText.h VERBATIM)
add_dependencies(launch version_text)
target_include_directories(launch PRIVATE ${generated})

# The icons, drawn by the logo tool in the title's font, in the icon theme's folders.
find_file(HEXHUNT_ICON_FONT Lato-Black.ttf PATHS /usr/share/fonts/truetype/lato REQUIRED)
set(icon_sizes 48 64 128 256)
set(icons "")
foreach(size ${icon_sizes})
  list(APPEND icons ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/hexhunt.png)
endforeach()
list(APPEND icons ${CMAKE_BINARY_DIR}/icons/scalable/apps/hexhunt.svg)
add_custom_command(OUTPUT ${icons} COMMAND logotool --icons ${HEXHUNT_ICON_FONT} ${CMAKE_BINARY_DIR}/icons
                   DEPENDS logotool VERBATIM)
add_custom_target(icon ALL DEPENDS ${icons})

# The man page: the game's --help and --version, with the sections of hexhunt.h2m.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/hexhunt.6.gz
                   COMMAND ${HELP2MAN} --no-info --section=6 --name "word hunt on hexagonal letter tiles"
                           --include=${dist}/hexhunt.h2m --output=${CMAKE_BINARY_DIR}/hexhunt.6
                           $<TARGET_FILE:hexhunt>
                   COMMAND ${GZIP} -9nf ${CMAKE_BINARY_DIR}/hexhunt.6
                   DEPENDS hexhunt ${dist}/hexhunt.h2m VERBATIM)
add_custom_target(manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/hexhunt.6.gz)

# The release history (dist/releases.txt) becomes the metainfo's releases and the
# package's changelog; the project version must be its newest release.
set(HEXHUNT_APP_ID org.hexhunt.game)
set(HEXHUNT_MAINTAINER "The Hex Hunt team <team@hexhunt.example.org>")
include(${dist}/cmake/Releases.cmake)
hexhunt_read_releases(${dist}/releases.txt ${PROJECT_VERSION} HEXHUNT_RELEASES_XML HEXHUNT_CHANGELOG)
configure_file(${dist}/${HEXHUNT_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${HEXHUNT_APP_ID}.metainfo.xml @ONLY)
file(WRITE ${CMAKE_BINARY_DIR}/changelog.txt "${HEXHUNT_CHANGELOG}")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
                   COMMAND ${GZIP} -9nc ${CMAKE_BINARY_DIR}/changelog.txt > ${CMAKE_BINARY_DIR}/changelog.gz
                   DEPENDS ${CMAKE_BINARY_DIR}/changelog.txt)
add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)

install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_BINARY_DIR}/hexhunt.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/${HEXHUNT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dist}/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: hexhunt_VERSION_ARCH.deb in build/.../package, the program in
# /usr/games, its library dependencies found by dpkg-shlibdeps from what the binary
# links; the fonts, found at run time, and the browser opener are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hexhunt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Hex Hunt team")
set(CPACK_PACKAGE_CONTACT "${HEXHUNT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word hunt puzzle on hexagonal letter tiles")
file(READ ${dist}/package_description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dist}/package_description.txt ${dist}/releases.txt)
string(STRIP "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)  # after the summary line
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # hexhunt_VERSION_ARCH.deb
find_program(DPKG dpkg REQUIRED)
execute_process(COMMAND ${DPKG} --print-architecture OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-lato")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://hexhunt.example.org/)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${dist}/cmake/GamesFolder.cmake)
set(CPACK_THREADS 0)
# Folders as Debian lays them out (0755), whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
