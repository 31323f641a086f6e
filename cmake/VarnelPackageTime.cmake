# Read by CPack before it packs (CPACK_PROJECT_CONFIG_FILE): every time stamp in the package is that of the
# changelog's latest entry, as dpkg-buildpackage sets SOURCE_DATE_EPOCH, unless the caller gives one; so two
# builds of one version give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND dpkg-parsechangelog --file ${CPACK_VARNEL_CHANGELOG} --show-field Timestamp
        OUTPUT_VARIABLE timestamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(ENV{SOURCE_DATE_EPOCH} ${timestamp})
endif()
