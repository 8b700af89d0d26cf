# Fails when a file of the rules includes a Qt header.
file(GLOB_RECURSE rule_files
    ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp
    ${SOURCE_DIR}/common/*.h ${SOURCE_DIR}/common/*.cpp
    ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp
    ${SOURCE_DIR}/editor/core/*.h ${SOURCE_DIR}/editor/core/*.cpp)
set(offenders "")
foreach(file IN LISTS rule_files)
    if(file MATCHES "/(platform/qt|game/screens)/")
        continue()
    endif()
    file(STRINGS ${file} hits REGEX "#include[ \t]*[<\"]Q[A-Za-z]")
    if(hits)
        list(APPEND offenders ${file})
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "Qt headers in the rules: ${offenders}")
endif()
message(STATUS "the rules include no Qt header")
