# Run by CPack once it has installed the package's files and before it packs them: the programs move from
# usr/bin to usr/games, where Debian keeps games, and the menu entry follows the game there.
include(${CMAKE_CURRENT_LIST_DIR}/VarnelMenuEntry.cmake)
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
file(RENAME ${usr}/bin ${usr}/games)
varnel_point_menu_entry(${usr}/share/applications/${CPACK_VARNEL_APP_ID}.desktop /usr/games/varnel)
