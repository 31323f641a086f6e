# cmake -DMAN=... -DPAGES="a.6.gz|b.6.gz" -P check_manpages.cmake
# Formats each manual page as man shows it, on a UTF-8 terminal and on a plain ASCII one, with groff's
# warnings on, and fails on any message: a bad macro, a missing glyph, a line that cannot be broken.
string(REPLACE "|" ";" pages "${PAGES}")
foreach(page IN LISTS pages)
    foreach(device utf8 ascii)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                ${MAN} --warnings -E UTF-8 --local-file -T${device} -Z ${page}
            RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE messages)
        if(NOT result EQUAL 0 OR messages OR NOT output)
            message(FATAL_ERROR "man -T${device} ${page} (${result}):\n${messages}")
        endif()
    endforeach()
endforeach()
