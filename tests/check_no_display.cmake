# Starts each program where no display can be opened and checks that it says so in its one line
# and exits with status 1, rather than aborting with the toolkit's advice to reinstall.
cmake_minimum_required(VERSION 3.25)

# A display number with no server behind it on this machine.
set(absent 90)
while(EXISTS /tmp/.X11-unix/X${absent} OR EXISTS /tmp/.X${absent}-lock)
    math(EXPR absent "${absent} + 1")
endwhile()

unset(ENV{QT_QPA_PLATFORM})
unset(ENV{WAYLAND_DISPLAY})

function(expect_refusal what program title)
    execute_process(COMMAND ${program} ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    get_filename_component(name ${program} NAME)
    set(line "${name}: no display found. Start ${title} from a desktop session, or set DISPLAY (for example: xvfb-run ${name}).\n")
    if(NOT result STREQUAL "1")
        message(SEND_ERROR "${name} ${what}: exit status '${result}', not 1\n${err}")
    endif()
    string(FIND "${err}" "${line}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "${name} ${what}: stderr lacks the one line:\n${err}")
    endif()
    string(FIND "${err}" "Reinstalling" reinstall)
    if(NOT reinstall EQUAL -1)
        message(SEND_ERROR "${name} ${what}: the toolkit's abort text is shown:\n${err}")
    endif()
    set(err "${err}" PARENT_SCOPE)
endfunction()

foreach(pair "${GAME}|Gigwright" "${EDITOR}|Gigwright Editor")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 program)
    list(GET pair 1 title)
    if(NOT program)
        continue()  # a build without the editor
    endif()

    # Nothing names a display: refused before the toolkit starts, and nothing else is said.
    unset(ENV{DISPLAY})
    foreach(platform "" xcb wayland)
        if(platform)
            set(ENV{QT_QPA_PLATFORM} ${platform})
        endif()
        expect_refusal("with no display and platform '${platform}'" ${program} "${title}")
        get_filename_component(name ${program} NAME)
        if(NOT err STREQUAL "${name}: no display found. Start ${title} from a desktop session, or set DISPLAY (for example: xvfb-run ${name}).\n")
            message(SEND_ERROR "${name}: more than the one line on stderr:\n${err}")
        endif()
        unset(ENV{QT_QPA_PLATFORM})
    endforeach()

    # A display that is named but cannot be opened: caught as the toolkit gives up.
    set(ENV{DISPLAY} :${absent})
    expect_refusal("with DISPLAY=:${absent}" ${program} "${title}")
    unset(ENV{DISPLAY})
    expect_refusal("with -platform xcb and no display" ${program} "${title}" -platform xcb)
endforeach()
message(STATUS "both programs refuse to start without a display in one line")
