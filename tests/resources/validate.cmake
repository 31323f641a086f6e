# cmake -DCOMMAND="tool|args...|file" [-DACCEPTED=regex] -P validate.cmake
include(${CMAKE_CURRENT_LIST_DIR}/validation.cmake)
string(REPLACE "|" ";" command "${COMMAND}")
check_validator(COMMAND ${command} ACCEPTED "${ACCEPTED}")
