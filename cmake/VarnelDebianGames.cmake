# Run by CPack once it has installed the package's files and before it packs them: the programs move from
# usr/bin to usr/games, where Debian keeps games.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
file(RENAME ${usr}/bin ${usr}/games)
