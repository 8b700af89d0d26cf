# Installs the build into a scratch prefix and checks that the programs, their desktop entries
# and their icons land where a desktop looks for them, and the plots' module where the game
# looks for it (PLOTS_DIR, relative to the prefix).
cmake_minimum_required(VERSION 3.25)
set(prefix ${BINARY_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()
foreach(path
        bin/gigwright
        bin/gigwright-editor
        share/applications/gigwright.desktop
        share/applications/gigwright-editor.desktop
        share/icons/hicolor/scalable/apps/gigwright.svg
        share/icons/hicolor/scalable/apps/gigwright-editor.svg
        ${PLOTS_DIR}/libgigwright-plots.so)
    if(NOT EXISTS ${prefix}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
# Each entry names its own program and its own icon.
foreach(entry gigwright gigwright-editor)
    file(STRINGS ${prefix}/share/applications/${entry}.desktop lines)
    foreach(key Exec Icon)
        if(NOT "${key}=${entry}" IN_LIST lines)
            message(FATAL_ERROR "${entry}.desktop lacks ${key}=${entry}")
        endif()
    endforeach()
endforeach()
file(REMOVE_RECURSE ${prefix})
message(STATUS "the programs, entries and icons install")
