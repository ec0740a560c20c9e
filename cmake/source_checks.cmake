# The build's checks of the source text: each is a script (cmake -P) that reads every file
# of src/ and fails, naming the lines, when one holds what it looks for.

# plexar_source_check(<target> <name> <script> <comment> [-D<var>=<value>...]): <target>
# builds only while <script>, run with ROOT (src/), STAMP and the given values, passes on
# the files of src/ as they are.
function(plexar_source_check target name script comment)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}.checked")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DROOT=${PROJECT_SOURCE_DIR}/src" ${ARGN} "-DSTAMP=${stamp}" -P "${script}"
        DEPENDS ${sources} "${script}" "${PROJECT_SOURCE_DIR}/cmake/matching_lines.cmake"
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(${target}_${name} DEPENDS "${stamp}")
    add_dependencies(${target} ${target}_${name})
endfunction()
