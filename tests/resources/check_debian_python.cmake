# cmake -DSCRIPTS="a.py|b.py" -DWORK_DIR=... -P check_debian_python.cmake
# Runs each script with --help while another python3 comes first on PATH, one that fails whatever it is
# given, as pyenv's or a virtualenv's python3 fails to import Debian's modules: a script that needs them
# must start Debian's Python by its own path.
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/python3 "#!/bin/sh\necho \"not Debian's python3\" >&2\nexit 97\n")
file(CHMOD ${WORK_DIR}/python3 PERMISSIONS OWNER_READ OWNER_EXECUTE)
string(REPLACE "|" ";" scripts "${SCRIPTS}")
foreach(script IN LISTS scripts)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${WORK_DIR}:$ENV{PATH}" ${script} --help
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${script} --help failed (${result}) with another python3 first on PATH:\n${errors}")
    endif()
endforeach()
