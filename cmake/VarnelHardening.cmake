# Debian's hardening of compiled programs, as dpkg-buildflags gives it with all its hardening features on
# (stack protector, fortified libc calls, read-only relocations bound at start-up), for the optimised Linux
# builds, which the Debian package is made from. Only the hardening flags are taken: the build type keeps its
# optimisation and debugging flags. Control-flow protection is added where the compiler has it, since
# Debian 12's dpkg does not give it yet. Not for the sanitizer build, whose instrumentation is its own
# protection, nor for a debug build, where the fortified calls need an optimisation it lacks. VARNEL_HARDENED
# says whether the programs are hardened, for the package's test.
set(VARNEL_HARDENED OFF)
if(VARNEL_SANITIZE OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux"
   OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    return()
endif()
find_program(VARNEL_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT VARNEL_DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags not found (package dpkg-dev): the programs are built without hardening")
    return()
endif()

# debian_flags(VARIABLE KIND): the flags of that kind (CPPFLAGS, CXXFLAGS, LDFLAGS) as a list.
function(debian_flags variable kind)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${VARNEL_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${variable} ${flags} PARENT_SCOPE)
endfunction()

debian_flags(preprocessor_flags CPPFLAGS)
debian_flags(compiler_flags CXXFLAGS)
debian_flags(linker_flags LDFLAGS)
list(FILTER compiler_flags INCLUDE
    REGEX "^-(fstack-protector|fstack-clash-protection|fcf-protection|Wformat|Werror=format)")
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fcf-protection VARNEL_HAS_CF_PROTECTION)
if(VARNEL_HAS_CF_PROTECTION AND NOT compiler_flags MATCHES "-fcf-protection")
    list(APPEND compiler_flags -fcf-protection)
endif()
add_compile_options(${preprocessor_flags} ${compiler_flags})
add_link_options(${linker_flags})
set(VARNEL_HARDENED ON)
