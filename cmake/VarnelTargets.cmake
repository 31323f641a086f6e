# Shared settings for every target of the project.

include(VarnelHardening)

if(VARNEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# A MinGW-linked program's header otherwise holds the time of linking, so that no two builds are the same.
if(MINGW)
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# libFuzzer targets need clang; elsewhere they are simply not built.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(VARNEL_FUZZING ON)
else()
    set(VARNEL_FUZZING OFF)
endif()

function(varnel_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${VARNEL_WERROR}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${VARNEL_WERROR}>:-Werror>)
    endif()
endfunction()

# The product name, maker, version and web addresses as C++ constants, generated from the project() call.
configure_file(${CMAKE_CURRENT_LIST_DIR}/product.h.in ${PROJECT_BINARY_DIR}/generated/varnel/product.h @ONLY)
add_library(varnel_product INTERFACE)
add_library(Varnel::product ALIAS varnel_product)
target_include_directories(varnel_product INTERFACE ${PROJECT_BINARY_DIR}/generated)

# varnel_register_test(NAME COMMAND command... [LABELS labels...] [ENVIRONMENT VAR=value...] [TIMEOUT seconds]
#                      [RESOURCE_LOCK locks...])
# Every test of the suite is added here: labelled LABELS or else VARNEL_TEST_LABELS (tests/CMakeLists.txt sets it
# for each folder and lists the labels), run in English whatever the caller's language (the programs speak the
# desktop's language, and the tests check the English texts unless they choose another language), ended after
# TIMEOUT seconds (default 120), and failed when it leaves a process running behind it (tests/support/contained.sh).
# A command that names a target runs that target's file.
function(varnel_register_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "COMMAND;LABELS;ENVIRONMENT;RESOURCE_LOCK" ${ARGN})
    if(NOT ARG_LABELS)
        set(ARG_LABELS ${VARNEL_TEST_LABELS})
    endif()
    if(NOT ARG_LABELS)
        message(FATAL_ERROR "varnel_register_test(${name}): no LABELS given and VARNEL_TEST_LABELS is not set")
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    list(POP_FRONT ARG_COMMAND program)
    if(TARGET ${program})
        set(program $<TARGET_FILE:${program}>)
    endif()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/contained.sh ${ARG_TIMEOUT} ${program} ${ARG_COMMAND})
    # CTest's own limit only backs up the script's, which ends the test and whatever it left.
    math(EXPR ctest_timeout "${ARG_TIMEOUT} + 30")
    set_tests_properties(${name} PROPERTIES
        LABELS "${ARG_LABELS}"
        TIMEOUT ${ctest_timeout}
        ENVIRONMENT "LANGUAGE=;LC_ALL=;LC_MESSAGES=;LANG=C.UTF-8;${ARG_ENVIRONMENT}")
    if(ARG_RESOURCE_LOCK)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${ARG_RESOURCE_LOCK}")
    endif()
endfunction()

# varnel_add_test(NAME SOURCES files... LIBS targets... [ENVIRONMENT VAR=value...] [LABELS labels...])
# A Qt Test executable, registered by varnel_register_test and run headless, with a cache folder in the build tree
# (what the program keeps in the user's cache is the program's own).
function(varnel_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    varnel_warnings(${name})
    varnel_register_test(${name} COMMAND ${name} LABELS ${ARG_LABELS}
        ENVIRONMENT QT_QPA_PLATFORM=offscreen XDG_CACHE_HOME=${PROJECT_BINARY_DIR}/test-cache ${ARG_ENVIRONMENT})
endfunction()

# varnel_add_fuzzer(NAME SOURCES files... UNDER_TEST targets... [LIBS targets...] SEEDS files... [SECONDS n]
#                   [MAX_LEN bytes] [TIMEOUT seconds])
# A libFuzzer target. In the sanitizer build the libraries UNDER_TEST are compiled with coverage instrumentation
# (-fsanitize=fuzzer-no-link), without which libFuzzer sees only the harness's own edges and cannot steer into the
# code it tests. The files given as SEEDS are copied into the build tree as its starting corpus. CTest runs the
# target twice (label fuzz): NAME_seeds runs every seed once, as a regression test; NAME fuzzes for SECONDS
# (default 20), starting from its seeds and keeping what it finds in a corpus of the build tree, with inputs of up
# to MAX_LEN bytes (default 4096; seeds are cut to it). An input that takes longer than TIMEOUT seconds (default
# 10) is a failure of its own, kept like a crash: a hang, or time that grows faster than the input.
function(varnel_add_fuzzer name)
    if(NOT VARNEL_FUZZING)
        return()
    endif()
    cmake_parse_arguments(ARG "" "SECONDS;MAX_LEN;TIMEOUT" "SOURCES;LIBS;UNDER_TEST;SEEDS" ${ARGN})
    if(NOT ARG_SECONDS)
        set(ARG_SECONDS 20)
    endif()
    if(NOT ARG_MAX_LEN)
        set(ARG_MAX_LEN 4096)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 10)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_UNDER_TEST} ${ARG_LIBS})
    varnel_warnings(${name})
    if(VARNEL_SANITIZE)
        foreach(library IN LISTS ARG_UNDER_TEST)
            get_target_property(aliased ${library} ALIASED_TARGET)
            if(aliased)
                set(library ${aliased})
            endif()
            target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
        endforeach()
    endif()

    set(seeds ${CMAKE_CURRENT_BINARY_DIR}/seeds/${name})
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus/${name})
    file(REMOVE_RECURSE ${seeds})
    foreach(seed IN LISTS ARG_SEEDS)
        get_filename_component(seed_name ${seed} NAME)
        configure_file(${seed} ${seeds}/${seed_name} COPYONLY)
    endforeach()
    file(MAKE_DIRECTORY ${corpus})
    varnel_register_test(${name}_seeds COMMAND ${name} -runs=0 -timeout=${ARG_TIMEOUT} ${seeds} LABELS fuzz
                         ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    varnel_register_test(${name} COMMAND ${name} -max_total_time=${ARG_SECONDS} -max_len=${ARG_MAX_LEN}
                         -timeout=${ARG_TIMEOUT} -print_final_stats=1 ${corpus} ${seeds} LABELS fuzz
                         ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    # ASan holds 256 MiB of freed memory out of reuse by default, so every run touches fresh pages; on this machine
    # the page faults took two thirds of fuzz_batch's time (124 against 394 runs a second with 8 MiB). A run frees
    # far less than 16 MiB, so a use after free within it is still caught.
    set_tests_properties(${name}_seeds ${name} PROPERTIES
                         ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::quarantine_size_mb=16")
endfunction()

# varnel_add_resources(NAME PREFIX /prefix FILES files... [SOURCES files...])
# A static library Varnel::NAME whose only content is Qt resources at :/prefix/<file>; SOURCES lists the
# files that made them, for the IDE. The archive holds no code: qt_add_resources puts the files in an object
# library that is linked straight into every program using the library, so their registration is never dropped.
# rcc's format 1: from format 2 on, rcc stores each file's modification time, which differs from one checkout to
# the next, so that two builds of one commit would differ; nothing reads those times, and every Qt reads format 1.
function(varnel_add_resources name)
    cmake_parse_arguments(ARG "" "PREFIX" "FILES;SOURCES" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    add_library(Varnel::${name} ALIAS ${name})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    qt_add_resources(${name} "${name}" PREFIX "${ARG_PREFIX}" FILES ${ARG_FILES} OPTIONS --format-version 1)
endfunction()
