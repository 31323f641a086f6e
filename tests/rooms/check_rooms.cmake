# cmake -DCOMPILER=c++ -DPROBES=probe|probe... -P check_rooms.cmake
# Compiles each probe (probe.cpp) with the include directories listed in probe.includes, one a line.
string(REPLACE "|" ";" probes "${PROBES}")
set(failed FALSE)
foreach(probe IN LISTS probes)
    file(STRINGS ${probe}.includes directories)
    list(TRANSFORM directories PREPEND -I)
    execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${directories} ${probe}.cpp
        RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message("${errors}")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "a library's include path reaches a room it must not, or misses one it needs")
endif()
