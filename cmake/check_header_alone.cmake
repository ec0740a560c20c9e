# Run as the compiler launcher of the core's header checks (cmake/core_libraries.cmake):
#   cmake -DEND=<text> -P check_header_alone.cmake -- <compiler command of one check source>
# A check source includes one header, then asserts false with the text END. The compiler
# reads it with -fsyntax-only -Wfatal-errors: it stops at the first error, so it never
# instantiates the templates left for the end of the unit (most of them those of the JSON and
# standard libraries, the same in every check). The header compiles on its own when that
# assertion is the first error: then the (empty) object and the dependency file are written,
# the latter from the headers the compiler names with -H. Any other diagnostic fails the
# check, shown as the compiler wrote it.

set(command "")
set(object "")
set(depfile "")
set(skip "")
math(EXPR last "${CMAKE_ARGC} - 1")
set(started OFF)
foreach(i RANGE ${last})
    set(argument "${CMAKE_ARGV${i}}")
    if(NOT started)
        if(argument STREQUAL "--")
            set(started ON)
        endif()
        continue()
    endif()
    if(skip STREQUAL "MT")
        set(skip "")
    elseif(skip STREQUAL "MF")
        set(depfile "${argument}")
        set(skip "")
    elseif(skip STREQUAL "o")
        set(object "${argument}")
        set(skip "")
    elseif(argument STREQUAL "-MT" OR argument STREQUAL "-MF" OR argument STREQUAL "-o")
        string(SUBSTRING "${argument}" 1 -1 skip)
    elseif(NOT argument STREQUAL "-MD")
        string(REPLACE ";" "\\;" argument "${argument}")
        list(APPEND command "${argument}")
    endif()
endforeach()
if(NOT command OR object STREQUAL "" OR depfile STREQUAL "")
    message(FATAL_ERROR "check_header_alone.cmake: expected a compiler command with -o and -MF")
endif()

execute_process(COMMAND ${command} -fsyntax-only -Wfatal-errors -H
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE diagnostics)

# -H names each header as it is opened: ". path", ".. path" and so on by depth ("! path" for
# the precompiled header); what is left are the compiler's messages.
string(REGEX MATCHALL "(^|\n)\\.+ [^\n]+" opened "${diagnostics}")
string(REGEX REPLACE "(^|\n)[.!x]+ [^\n]+" "" messages "${diagnostics}")
string(REGEX REPLACE "\nMultiple include guards may be useful for:.*" "" messages "${messages}")
string(STRIP "${messages}" messages)

list(GET command -1 source)
string(FIND "${messages}" "static assertion failed: ${END}" end)
if(result EQUAL 0 OR end EQUAL -1)
    message("${output}${messages}")
    message(FATAL_ERROR "${source}: the header does not compile on its own.")
endif()

set(headers "")
foreach(line IN LISTS opened)
    string(REGEX REPLACE "^\n?\\.+ " "" header "${line}")
    string(REPLACE " " "\\ " header "${header}")
    list(APPEND headers "${header}")
endforeach()
list(REMOVE_DUPLICATES headers)
set(dependencies "${object}: ${source}")
foreach(header IN LISTS headers)
    string(APPEND dependencies " \\\n  ${header}")
endforeach()
file(WRITE "${depfile}" "${dependencies}\n")
file(WRITE "${object}" "")
