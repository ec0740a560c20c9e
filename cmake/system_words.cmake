# What one back-end system does differently is answered in its home, src/core/backend/
# (backend/<system>/ and the helpers the systems share): no other file of src/ names one
# system's wire words (the members, markers and modules of its protocol) or reaches a system
# through an alias. The build checks every file of src/ outside the backend
# (cmake/check_system_words.cmake) before it compiles the core, and names each word it finds.

include("${CMAKE_CURRENT_LIST_DIR}/source_checks.cmake")

set(PLEXAR_SYSTEM_WORDS_CHECK_SCRIPT "${PROJECT_SOURCE_DIR}/cmake/check_system_words.cmake")
set(PLEXAR_SYSTEM_WORDS_HOME "core/backend/")

# plexar_system_words_check(<target>): <target> builds only while no file of src/ outside
# the backend names a system's wire word.
function(plexar_system_words_check target)
    plexar_source_check(${target} system_words "${PLEXAR_SYSTEM_WORDS_CHECK_SCRIPT}"
        "Checking that the back-end systems' wire words stay in the backend" "-DHOME=${PLEXAR_SYSTEM_WORDS_HOME}")
endfunction()
