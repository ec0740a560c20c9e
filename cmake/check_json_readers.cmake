# Run as a script (cmake -P) by plexar_json_reader_check: fails when a file below ROOT calls
# the JSON library's own reader (parse, sax_parse, accept, the from_<binary format> readers
# or the _json literal) anywhere but in ALLOWED, the bounded reader (parseBoundedJson,
# src/core/util/bounded_json.h) through which every JSON text from outside goes: the
# library's reader has no bound on what a text may cost. Comments (from a "//" at the start
# of a line or after a blank) are not read.
# Names each call it finds, by file and line; touches STAMP when there is none.

set(call "(json|Json|ordered_json|basic_json<[^>]*>)[ \t]*::[ \t]*(parse|sax_parse|accept|from_cbor|from_msgpack|from_ubjson|from_bjdata|from_bson)[ \t]*\\(")
set(literal "\"[ \t]*_json([^_a-zA-Z0-9]|$)")

include("${CMAKE_CURRENT_LIST_DIR}/matching_lines.cmake")

set(faults "")
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/*.cpp" "${ROOT}/*.h")
list(SORT files)
foreach(file IN LISTS files)
    if(NOT file STREQUAL ALLOWED)
        plexar_matching_lines("${ROOT}" "${file}" "${call}|${literal}" faults)
    endif()
endforeach()

if(faults)
    message(FATAL_ERROR "JSON text read past the bounded reader (parseBoundedJson, util/bounded_json.h):${faults}")
endif()
file(TOUCH "${STAMP}")
