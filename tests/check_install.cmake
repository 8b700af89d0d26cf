# Installs the build into a scratch prefix (PREFIX) and checks that the programs, their desktop
# entries, icons, metadata and manual pages land where a desktop looks for them, the plots'
# module where the game looks for it (PLOTS_DIR, relative to the prefix), the default bands.dat
# where the game finds it, and the licence and changelog where Debian keeps them. The prefix is
# left for the validators that follow.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(metainfo_ids io.github.gigwright.Gigwright io.github.gigwright.GigwrightEditor)
set(paths
    bin/gigwright
    bin/gigwright-editor
    share/applications/gigwright.desktop
    share/applications/gigwright-editor.desktop
    share/icons/hicolor/scalable/apps/gigwright.svg
    share/icons/hicolor/scalable/apps/gigwright-editor.svg
    share/gigwright/bands.dat
    share/man/man6/gigwright.6.gz
    share/man/man6/gigwright-editor.6.gz
    share/doc/gigwright/copyright
    share/doc/gigwright/changelog.gz
    ${PLOTS_DIR}/libgigwright-plots.so)
foreach(id IN LISTS metainfo_ids)
    list(APPEND paths share/metainfo/${id}.metainfo.xml)
endforeach()
foreach(size IN LISTS ICON_SIZES)
    foreach(icon gigwright gigwright-editor)
        list(APPEND paths share/icons/hicolor/${size}x${size}/apps/${icon}.png)
    endforeach()
endforeach()
foreach(path IN LISTS paths)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

# Each entry names its own program and its own icon.
foreach(entry gigwright gigwright-editor)
    file(STRINGS ${PREFIX}/share/applications/${entry}.desktop lines)
    foreach(key Exec Icon)
        if(NOT "${key}=${entry}" IN_LIST lines)
            message(FATAL_ERROR "${entry}.desktop lacks ${key}=${entry}")
        endif()
    endforeach()
endforeach()

# The default rival bands are the ones the build made.
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BINARY_DIR}/bands.dat
                        ${PREFIX}/share/gigwright/bands.dat RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "the installed bands.dat is not the one the build made")
endif()

# Each PNG icon is a PNG of its theme size, with an alpha channel for its rounded corners: the
# header's width and height (bytes 16..23, big-endian) and colour type 6, RGBA (byte 25).
foreach(size IN LISTS ICON_SIZES)
    math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" expected ${expected})
    string(LENGTH ${expected} digits)
    math(EXPR pad "8 - ${digits}")
    string(REPEAT 0 ${pad} zeros)
    set(expected ${zeros}${expected})
    foreach(icon gigwright gigwright-editor)
        set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon}.png)
        file(READ ${png} signature LIMIT 8 HEX)
        file(READ ${png} width OFFSET 16 LIMIT 4 HEX)
        file(READ ${png} height OFFSET 20 LIMIT 4 HEX)
        file(READ ${png} colour OFFSET 25 LIMIT 1 HEX)
        if(NOT signature STREQUAL "89504e470d0a1a0a")
            message(FATAL_ERROR "${size}x${size}/apps/${icon}.png is not a PNG file")
        endif()
        if(NOT width STREQUAL expected OR NOT height STREQUAL expected)
            message(FATAL_ERROR "${size}x${size}/apps/${icon}.png is 0x${width} by 0x${height} pixels")
        endif()
        if(NOT colour STREQUAL "06")
            message(FATAL_ERROR "${size}x${size}/apps/${icon}.png has no alpha channel (type ${colour})")
        endif()
    endforeach()
endforeach()

# The manual pages and the changelog are gzip files without a name or a time in their header
# (gzip -n), so that every build makes the same bytes: magic 1f8b, method 08, no FNAME flag,
# MTIME zero.
foreach(gz man/man6/gigwright.6.gz man/man6/gigwright-editor.6.gz doc/gigwright/changelog.gz)
    file(READ ${PREFIX}/share/${gz} header LIMIT 8 HEX)
    if(NOT header STREQUAL "1f8b080000000000")
        message(FATAL_ERROR "${gz} is not gzip -n output: header ${header}")
    endif()
endforeach()

# Each metainfo file launches an installed desktop entry, lists the project's version as its
# newest release, and shows only screenshots that docs/screenshots/ holds, at BASE_URL.
foreach(id IN LISTS metainfo_ids)
    file(READ ${PREFIX}/share/metainfo/${id}.metainfo.xml xml)
    if(NOT xml MATCHES "<id>${id}</id>")
        message(FATAL_ERROR "${id}.metainfo.xml does not have the id ${id}")
    endif()
    if(NOT xml MATCHES "<launchable type=\"desktop-id\">([^<]+)</launchable>")
        message(FATAL_ERROR "${id}.metainfo.xml names no desktop entry to launch")
    endif()
    if(NOT EXISTS ${PREFIX}/share/applications/${CMAKE_MATCH_1})
        message(FATAL_ERROR "${id}.metainfo.xml launches ${CMAKE_MATCH_1}, which is not installed")
    endif()
    if(NOT xml MATCHES "<release version=\"([^\"]+)\"")
        message(FATAL_ERROR "${id}.metainfo.xml lists no release")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
        message(FATAL_ERROR "${id}.metainfo.xml's newest release is ${CMAKE_MATCH_1}, not ${VERSION}")
    endif()
    string(REGEX MATCHALL "<image>[^<]*</image>" images "${xml}")
    if(NOT images)
        message(FATAL_ERROR "${id}.metainfo.xml shows no screenshot")
    endif()
    foreach(image IN LISTS images)
        string(REGEX REPLACE "^<image>(.*)</image>$" "\\1" url "${image}")
        string(FIND "${url}" "${BASE_URL}/" at)
        if(NOT at EQUAL 0)
            message(FATAL_ERROR "${id}.metainfo.xml: ${url} is not under ${BASE_URL}/")
        endif()
        get_filename_component(name "${url}" NAME)
        if(NOT EXISTS ${SOURCE_DIR}/docs/screenshots/${name})
            message(FATAL_ERROR "${id}.metainfo.xml shows ${name}, which docs/screenshots/ lacks")
        endif()
    endforeach()
endforeach()
# The package's changelog opens with this version too.
file(STRINGS ${SOURCE_DIR}/packaging/changelog first LIMIT_COUNT 1)
if(NOT first MATCHES "^gigwright \\(${VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog opens with '${first}', not version ${VERSION}")
endif()
# Installing again never replaces a bands.dat already there: under ~/.local it is a player's.
set(bands ${PREFIX}/share/gigwright/bands.dat)
file(READ ${bands} installed_bands HEX)
file(WRITE ${bands} "edited by the player")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(READ ${bands} kept)
if(NOT result EQUAL 0 OR NOT kept STREQUAL "edited by the player")
    message(FATAL_ERROR "installing again replaced an existing bands.dat:\n${out}")
endif()
file(REMOVE ${bands})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${PREFIX}
    OUTPUT_QUIET ERROR_QUIET)
file(READ ${bands} again HEX)
if(NOT again STREQUAL installed_bands)
    message(FATAL_ERROR "a missing bands.dat was not installed again")
endif()
message(STATUS "the programs, bands.dat, entries, icons, metadata and manual pages install")
