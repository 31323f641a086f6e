# cmake -DCPACK=... -DCPACK_CONFIG=... -DWORK_DIR=... -DVERSION=... -DEXPECTED="a|b|..." -DCHANGELOG=...
#       -DLINTIAN=... -DHARDENING_CHECK=... -DHARDENED=ON|OFF -DAPP_ID=... -P check_package.cmake
# Builds the Debian package and checks its name, control fields and files, that its changelog's latest
# entry is this version, that its menu entry names its game, that its programs are hardened as Debian
# hardens programs, and that lintian finds neither error nor warning in it.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} --config ${CPACK_CONFIG} -B ${WORK_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
set(package ${WORK_DIR}/varnel_${VERSION}_${architecture}.deb)
if(NOT EXISTS ${package})
    message(FATAL_ERROR "no ${package}:\n${output}")
endif()

function(expect_field field pattern)
    execute_process(COMMAND dpkg-deb --field ${package} ${field} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT value MATCHES "${pattern}")
        message(FATAL_ERROR "${field}: \"${value}\" does not match ${pattern}")
    endif()
endfunction()
expect_field(Package "^varnel$")
expect_field(Version "^${VERSION}$")
expect_field(Section "^games$")
expect_field(Maintainer "^Quintavel <[^@ ]+@quintavel\\.example>$")
expect_field(Description ".")
# Found by dpkg-shlibdeps from what the binaries link, so they follow the libraries actually used.
expect_field(Depends "(^|, )libqt6widgets6( |,|$)")
expect_field(Depends "(^|, )libjpeg62-turbo( |,|$)")
foreach(recommended fonts-wine qt6-wayland xdg-utils)
    expect_field(Recommends "(^|, )${recommended}(,|$)")
endforeach()

execute_process(COMMAND dpkg-parsechangelog --file ${CHANGELOG} --show-field Version
    OUTPUT_VARIABLE changelog_version OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT changelog_version STREQUAL VERSION)
    message(FATAL_ERROR "the changelog's latest entry is version \"${changelog_version}\", the package's ${VERSION}")
endif()

execute_process(COMMAND dpkg-deb --contents ${package} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --contents failed")
endif()
string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" files "${listing}")
list(TRANSFORM files REPLACE "^\\./(.*)\n$" "\\1")
string(REPLACE "|" ";" expected "${EXPECTED}")
list(TRANSFORM expected PREPEND "usr/")
# The package keeps the programs where Debian keeps games.
list(TRANSFORM expected REPLACE "^usr/bin/" "usr/games/")
list(SORT files)
list(SORT expected)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "package files differ.\nexpected: ${expected}\nfound: ${files}")
endif()

execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${package}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian (${result}):\n${output}${errors}")
endif()

set(unpacked ${WORK_DIR}/unpacked)
execute_process(COMMAND dpkg-deb --extract ${package} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${unpacked}/usr/share/applications/${APP_ID}.desktop command REGEX "^Exec=")
if(NOT command STREQUAL "Exec=/usr/games/varnel")
    message(FATAL_ERROR "the menu entry starts \"${command}\", not the packaged game /usr/games/varnel")
endif()

# Debian 12's C start files (crt1.o, crti.o) carry no control-flow protection note, so the linker gives no
# program built here the note that hardening-check looks for; the compiler's protection shows instead as
# the endbr64 that opens each function compiled with it (a program without it has only the start files' 2).
# A sanitizer build is not hardened: its instrumentation is its protection.
if(NOT HARDENED)
    return()
endif()
foreach(program varnel varnel-match)
    set(path ${unpacked}/usr/games/${program})
    execute_process(COMMAND ${HARDENING_CHECK} --nocfprotection ${path}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "hardening-check ${program} (${result}):\n${output}")
    endif()
    execute_process(COMMAND objdump --disassemble ${path} OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "\tendbr64" landing_pads "${code}")
    list(LENGTH landing_pads landing_pad_count)
    if(landing_pad_count LESS 50)
        message(FATAL_ERROR "${program} has ${landing_pad_count} endbr64: built without -fcf-protection")
    endif()
endforeach()
