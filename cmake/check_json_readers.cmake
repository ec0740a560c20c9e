# Run as a script (cmake -P) by plexar_json_reader_check: fails when a file below ROOT calls
# the JSON library's own reader (parse, sax_parse, accept, the from_<binary format> readers
# or the _json literal) anywhere but in ALLOWED, the bounded reader (parseBoundedJson,
# src/core/util/bounded_json.h) through which every JSON text from outside goes: the
# library's reader has no bound on what a text may cost. Comments (from a "//" at the start
# of a line or after a blank) are not read.
# Names each call it finds, by file and line; touches STAMP when there is none.

set(call "(json|Json|ordered_json|basic_json<[^>]*>)[ \t]*::[ \t]*(parse|sax_parse|accept|from_cbor|from_msgpack|from_ubjson|from_bjdata|from_bson)[ \t]*\\(")
set(literal "\"[ \t]*_json([^_a-zA-Z0-9]|$)")

set(faults "")
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/*.cpp" "${ROOT}/*.h")
list(SORT files)
foreach(file IN LISTS files)
    if(file STREQUAL ALLOWED)
        continue()
    endif()
    # One list element per line: the characters a CMake list reads (";" and the brackets,
    # which would hold lines together) are written otherwise first.
    file(READ "${ROOT}/${file}" content)
    if(NOT content MATCHES "${call}" AND NOT content MATCHES "${literal}")
        continue()
    endif()
    string(REPLACE ";" "<semicolon>" content "${content}")
    string(REPLACE "[" "<open>" content "${content}")
    string(REPLACE "]" "<close>" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(REGEX REPLACE "(^|[ \t])//.*$" "" code "${line}")
        if(code MATCHES "${call}" OR code MATCHES "${literal}")
            string(STRIP "${line}" shown)
            string(APPEND faults "\n  ${file}:${number}: ${shown}")
        endif()
    endforeach()
endforeach()

if(faults)
    string(REPLACE "<semicolon>" ";" faults "${faults}")
    string(REPLACE "<open>" "[" faults "${faults}")
    string(REPLACE "<close>" "]" faults "${faults}")
    message(FATAL_ERROR "JSON text read past the bounded reader (parseBoundedJson, util/bounded_json.h):${faults}")
endif()
file(TOUCH "${STAMP}")
