# Every JSON text from outside the program is read by the bounded reader (parseBoundedJson,
# src/core/util/bounded_json.h); the JSON library's own reader, which has no bound on what a
# text may cost, is called there alone. The build checks every file of src/ for another call
# (cmake/check_json_readers.cmake) before it compiles the core, and names each one it finds.

set(PLEXAR_JSON_READER_CHECK_SCRIPT "${PROJECT_SOURCE_DIR}/cmake/check_json_readers.cmake")
set(PLEXAR_BOUNDED_JSON_READER "core/util/bounded_json.cpp")

# plexar_json_reader_check(<target>): <target> builds only while no file of src/ but the
# bounded reader calls the library's reader.
function(plexar_json_reader_check target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/json_readers.checked")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DROOT=${PROJECT_SOURCE_DIR}/src" "-DALLOWED=${PLEXAR_BOUNDED_JSON_READER}"
                "-DSTAMP=${stamp}" -P "${PLEXAR_JSON_READER_CHECK_SCRIPT}"
        DEPENDS ${sources} "${PLEXAR_JSON_READER_CHECK_SCRIPT}"
        COMMENT "Checking that JSON text is read by the bounded reader alone"
        VERBATIM)
    add_custom_target(${target}_json_readers DEPENDS "${stamp}")
    add_dependencies(${target} ${target}_json_readers)
endfunction()
