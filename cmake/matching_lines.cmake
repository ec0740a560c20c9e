# Included by the source checks run as scripts (cmake -P): the lines of a file whose code,
# comments aside (from a "//" at the start of a line or after a blank), matches a pattern.

# plexar_matching_lines(<root> <file> <pattern> <out>): appends to <out> one entry
# "\n  <file>:<line>: <line's text>" per line of <root>/<file> whose code matches <pattern>.
function(plexar_matching_lines root file pattern out)
    file(READ "${root}/${file}" content)
    if(NOT content MATCHES "${pattern}")
        return()
    endif()
    # One list element per line: the characters a CMake list reads (";" and the brackets,
    # which would hold lines together) are written otherwise first, and back in the entry.
    string(REPLACE ";" "<semicolon>" content "${content}")
    string(REPLACE "[" "<open>" content "${content}")
    string(REPLACE "]" "<close>" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(found "${${out}}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(REGEX REPLACE "(^|[ \t])//.*$" "" code "${line}")
        if(code MATCHES "${pattern}")
            string(STRIP "${line}" shown)
            string(REPLACE "<semicolon>" ";" shown "${shown}")
            string(REPLACE "<open>" "[" shown "${shown}")
            string(REPLACE "<close>" "]" shown "${shown}")
            string(APPEND found "\n  ${file}:${number}: ${shown}")
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()
