# What one back-end system does differently is answered in its home, src/core/backend/
# (backend/<system>/ and the helpers the systems share): no other file of src/ names one
# system's wire words (the members, markers and modules of its protocol) or reaches a system
# through an alias. The build checks every file of src/ outside the backend
# (cmake/check_system_words.cmake) before it compiles the core, and names each word it finds.

set(PLEXAR_SYSTEM_WORDS_CHECK_SCRIPT "${PROJECT_SOURCE_DIR}/cmake/check_system_words.cmake")
set(PLEXAR_SYSTEM_WORDS_HOME "core/backend/")

# plexar_system_words_check(<target>): <target> builds only while no file of src/ outside
# the backend names a system's wire word.
function(plexar_system_words_check target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/system_words.checked")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DROOT=${PROJECT_SOURCE_DIR}/src" "-DHOME=${PLEXAR_SYSTEM_WORDS_HOME}"
                "-DSTAMP=${stamp}" -P "${PLEXAR_SYSTEM_WORDS_CHECK_SCRIPT}"
        DEPENDS ${sources} "${PLEXAR_SYSTEM_WORDS_CHECK_SCRIPT}"
        COMMENT "Checking that the back-end systems' wire words stay in the backend"
        VERBATIM)
    add_custom_target(${target}_system_words DEPENDS "${stamp}")
    add_dependencies(${target} ${target}_system_words)
endfunction()
