# Install rules and the Debian package: the two programs, the menu entry, the AppStream description, the
# icon in the hicolor theme, the manual pages, the bash completion, the copyright and the changelog.
# Included at the end of the top-level CMakeLists.txt, once every target exists.

include(GNUInstallDirs)

install(TARGETS varnel varnel-match
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)

set(varnel_linux_dir ${PROJECT_BINARY_DIR}/resources/linux)
install(FILES ${varnel_linux_dir}/${VARNEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The prefix is known only when installing: cmake --install --prefix may give another than the build's.
set(installed_applications "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications")
set(installed_menu_entry "${installed_applications}/${VARNEL_APP_ID}.desktop")
install(CODE "include(${CMAKE_CURRENT_LIST_DIR}/VarnelMenuEntry.cmake)
    varnel_point_menu_entry(\"${installed_menu_entry}\" \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/varnel\")")
install(FILES ${varnel_linux_dir}/${VARNEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${varnel_linux_dir}/varnel.6.gz ${varnel_linux_dir}/varnel-match.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Under the prefix, where bash-completion looks for a command's completion: in ~/.local/share and in the
# data directories of XDG_DATA_DIRS (by default /usr/local/share and /usr/share).
install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/varnel-match.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
    RENAME varnel-match)
# Debian's names: the package's documentation directory and, for a package of its own making, changelog.gz.
install(FILES ${varnel_linux_dir}/copyright ${varnel_linux_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varnel)

set(varnel_icon_dir ${PROJECT_SOURCE_DIR}/resources/icon)
foreach(size IN LISTS VARNEL_ICON_SIZES)
    install(FILES ${varnel_icon_dir}/varnel-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${VARNEL_APP_ID}.png)
endforeach()
install(FILES ${varnel_icon_dir}/varnel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${VARNEL_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnel)
set(CPACK_PACKAGE_VENDOR ${VARNEL_MAKER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${VARNEL_PRODUCT_NAME}: what two people are to each other, from their names")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A small desktop game: type a guy's name and a lady's name, and it answers\n"
    "Friends, Lovers, Admirers, Suitable Marriage Partners, Enemies or Sweethearts.\n"
    "The varnel-match command gives the same verdict in a terminal.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VARNEL_MAKER} <${VARNEL_MAKER_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VARNEL_HOME_PAGE_ADDRESS})
# dpkg-shlibdeps names the Qt 6, libjpeg and C++ runtime packages the binaries are linked against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs do not link but a user wants: fonts-wine has the Tahoma that the windows are laid out
# for. Without qt6-wayland the game runs through XWayland on a Wayland desktop, without saying so. Qt hands
# the web pages to xdg-open of xdg-utils; without it the links do nothing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, qt6-wayland, xdg-utils")
# The letters of the translations and of names that neither Tahoma nor DejaVu has: Chinese, Japanese and Korean,
# Devanagari and Thai. A desktop in one of those languages has its fonts already; elsewhere a name in them would
# show as boxes.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk, fonts-noto-core")
# Debian keeps games in /usr/games; an install with cmake --install keeps them in bin/, where PATH looks.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/VarnelDebianGames.cmake)
set(CPACK_VARNEL_APP_ID ${VARNEL_APP_ID})
set(CPACK_VARNEL_CHANGELOG ${varnel_linux_dir}/changelog)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/VarnelPackageTime.cmake)
include(CPack)
