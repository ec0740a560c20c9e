# Every JSON text from outside the program is read by the bounded reader (parseBoundedJson,
# src/core/util/bounded_json.h); the JSON library's own reader, which has no bound on what a
# text may cost, is called there alone. The build checks every file of src/ for another call
# (cmake/check_json_readers.cmake) before it compiles the core, and names each one it finds.

include("${CMAKE_CURRENT_LIST_DIR}/source_checks.cmake")

set(PLEXAR_JSON_READER_CHECK_SCRIPT "${PROJECT_SOURCE_DIR}/cmake/check_json_readers.cmake")
set(PLEXAR_BOUNDED_JSON_READER "core/util/bounded_json.cpp")

# plexar_json_reader_check(<target>): <target> builds only while no file of src/ but the
# bounded reader calls the library's reader.
function(plexar_json_reader_check target)
    plexar_source_check(${target} json_readers "${PLEXAR_JSON_READER_CHECK_SCRIPT}"
        "Checking that JSON text is read by the bounded reader alone" "-DALLOWED=${PLEXAR_BOUNDED_JSON_READER}")
endfunction()
