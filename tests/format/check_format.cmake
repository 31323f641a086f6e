# cmake -DCLANG_FORMAT=clang-format-14 -DSOURCES=source-root -P check_format.cmake
# Lists each file that clang-format would change, with what it would change.
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format-14 not found: scripts/setup.sh test installs it")
endif()
set(files)
foreach(folder app bench cli engine tests ui)
    file(GLOB_RECURSE found ${SOURCES}/${folder}/*.cpp ${SOURCES}/${folder}/*.h ${SOURCES}/${folder}/*.c)
    list(APPEND files ${found})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${files}
    WORKING_DIRECTORY ${SOURCES} RESULT_VARIABLE result ERROR_VARIABLE changes)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${changes}\nnot formatted as .clang-format says; clang-format-14 -i FILE formats a file")
endif()
