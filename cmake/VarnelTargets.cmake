# Shared settings for every target of the project.

if(VARNEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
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

# varnel_add_test(NAME SOURCES files... LIBS targets... [ENVIRONMENT VAR=value...] [LABELS labels...])
# A Qt Test executable run headless by CTest, labelled LABELS or else VARNEL_TEST_LABELS (tests/CMakeLists.txt
# sets it for each folder and lists the labels).
function(varnel_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT;LABELS" ${ARGN})
    if(NOT ARG_LABELS)
        set(ARG_LABELS ${VARNEL_TEST_LABELS})
    endif()
    if(NOT ARG_LABELS)
        message(FATAL_ERROR "varnel_add_test(${name}): no LABELS given and VARNEL_TEST_LABELS is not set")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    varnel_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        LABELS "${ARG_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}")
endfunction()

# varnel_add_fuzzer(NAME SOURCES files... LIBS targets...)
# A libFuzzer target; CTest runs it for a bounded time.
function(varnel_add_fuzzer name)
    if(NOT VARNEL_FUZZING)
        return()
    endif()
    cmake_parse_arguments(ARG "" "SECONDS" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SECONDS)
        set(ARG_SECONDS 20)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    varnel_warnings(${name})
    add_test(NAME ${name} COMMAND ${name} -max_total_time=${ARG_SECONDS} -max_len=4096 -print_final_stats=0)
    set_tests_properties(${name} PROPERTIES LABELS fuzz ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# varnel_add_resources(NAME PREFIX /prefix FILES files... [SOURCES files...])
# A static library Varnel::NAME whose only content is Qt resources at :/prefix/<file>; SOURCES lists the
# files that made them, for the IDE. The archive holds no code: qt_add_resources puts the files in an object
# library that is linked straight into every program using the library, so their registration is never dropped.
function(varnel_add_resources name)
    cmake_parse_arguments(ARG "" "PREFIX" "FILES;SOURCES" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    add_library(Varnel::${name} ALIAS ${name})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    qt_add_resources(${name} "${name}" PREFIX "${ARG_PREFIX}" FILES ${ARG_FILES})
endfunction()
