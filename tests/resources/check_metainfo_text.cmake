# cmake -DMETAINFO=... -P check_metainfo_text.cmake
# Software centres join the description's lines with a space, so a word broken at its hyphen across two
# lines of the file ("varnel-" then "match") shows as "varnel- match".
file(STRINGS ${METAINFO} lines)
foreach(line IN LISTS lines)
    if(line MATCHES "[^ -]-$")
        message(FATAL_ERROR "a line of ${METAINFO} ends in a word broken at its hyphen:\n${line}")
    endif()
endforeach()
