# cmake -DBUILD_DIR=... -DWORK_DIR=... -DEXPECTED="a|b|..." -DAPPSTREAMCLI=... [-DACCEPTED=regex] -DGIO=... -DAPP_ID=...
#       -P check_install.cmake
# Installs the build into WORK_DIR, checks that exactly the EXPECTED files arrive, that the command runs
# there and the menu entry starts the game, and validates the AppStream description against the tree it was
# installed with.
include(${CMAKE_CURRENT_LIST_DIR}/validation.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${errors}")
endif()

string(REPLACE "|" ";" expected "${EXPECTED}")
file(GLOB_RECURSE installed RELATIVE ${WORK_DIR} LIST_DIRECTORIES false ${WORK_DIR}/*)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
    message(FATAL_ERROR "install tree differs.\nmissing: ${missing}\nunexpected: ${unexpected}")
endif()
# The installed command runs from where it was put, without the build tree.
execute_process(COMMAND ${WORK_DIR}/bin/varnel-match --version RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed varnel-match does not run (${result}):\n${errors}")
endif()

# The menu entry starts the installed game where the prefix's bin/ is not on the session's PATH: GLib, which
# refuses an entry whose command it cannot find, launches it, and the game says that it has no display.
execute_process(COMMAND env -i PATH=/usr/bin:/bin HOME=${WORK_DIR} ${GIO} launch
                        ${WORK_DIR}/share/applications/${APP_ID}.desktop
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "^varnel: cannot open a display")
    message(FATAL_ERROR "the menu entry does not start the installed game (${result}):\n${output}")
endif()

# validate-tree also finds the desktop file that the metainfo launches and the icon it names.
check_validator(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${WORK_DIR} ACCEPTED "${ACCEPTED}")
