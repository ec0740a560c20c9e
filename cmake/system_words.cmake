# What one back-end system does differently is answered in its home, src/core/backend/
# (backend/<system>/ and the helpers the systems share): every other file of src/ reaches a
# system only through BackendSystem's methods and the roles. It includes no system's folder
# and none of the systems' own helpers, names no system's type, none of one system's wire
# words (the members, markers and modules of its protocol, in any letter case) and no alias
# of a system. The build checks every file of src/ outside the backend
# (cmake/check_system_words.cmake) before it compiles the core, and names each line it
# refuses.

include("${CMAKE_CURRENT_LIST_DIR}/source_checks.cmake")

set(PLEXAR_SYSTEM_WORDS_CHECK_SCRIPT "${PROJECT_SOURCE_DIR}/cmake/check_system_words.cmake")
set(PLEXAR_SYSTEM_WORDS_HOME "core/backend/")

# plexar_system_words_check(<target>): <target> builds only while no file of src/ outside
# the backend reaches a system but through its object and the roles.
function(plexar_system_words_check target)
    plexar_source_check(${target} system_words "${PLEXAR_SYSTEM_WORDS_CHECK_SCRIPT}"
        "Checking that the back-end systems are reached through their objects alone" "-DHOME=${PLEXAR_SYSTEM_WORDS_HOME}")
endfunction()
