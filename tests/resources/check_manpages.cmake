# cmake -DMAN=... -DPAGES="a.6.gz|b.6.gz" -P check_manpages.cmake
# Formats each manual page as man shows it, on a UTF-8 terminal and on a plain ASCII one, with groff's
# warnings on, and fails on any message: a bad macro, a missing glyph, a line that cannot be broken; and
# fails when the NAME line, which whatis and apropos show, does not fit in one line of an 80-column terminal.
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
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 ${MAN} -E UTF-8 --local-file ${page}
        OUTPUT_VARIABLE output)
    if(NOT output MATCHES "\nNAME\n[^\n]+\n\n")
        string(REGEX MATCH "\nNAME\n[^\n]*\n[^\n]*" name_section "${output}")
        message(FATAL_ERROR "${page}: the NAME line takes more than one line at 80 columns:${name_section}")
    endif()
endforeach()
