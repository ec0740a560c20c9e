# Run as a script (cmake -P) by plexar_system_words_check: fails when a file below ROOT
# outside HOME (the backend, where each system has its home) names one system's wire word:
# the members of its records' bookkeeping and updates ("__metadata", "@odata.", "SyncToken",
# "sparse", "sys_id", "attributes"), the envelope and navigation names of its replies ("d",
# "A_", "to_"), the markers of its query links ("sysparm_", "q=SELECT"), its REST module
# ("fscmRestApi"), or an alias that reaches a system in place of a role (erpLoginType,
# kDefaultEntityType, kDocumentedApiType, a fixed "No Oracle Cloud login").
# Comments (from a "//" at the start of a line or after a blank) are not read.
# Names each word it finds, by file and line; touches STAMP when there is none.

set(words "__metadata|@odata\\.|\"SyncToken\"|\"sparse\"|sys_id|\"attributes\"|\"d\"|\"A_\"|\"to_\"|sysparm_|q=SELECT|fscmRestApi|erpLoginType|kDefaultEntityType|kDocumentedApiType|No Oracle Cloud login")

include("${CMAKE_CURRENT_LIST_DIR}/matching_lines.cmake")

set(faults "")
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/*.cpp" "${ROOT}/*.h")
list(SORT files)
foreach(file IN LISTS files)
    string(FIND "${file}" "${HOME}" at)
    if(NOT at EQUAL 0)
        plexar_matching_lines("${ROOT}" "${file}" "${words}" faults)
    endif()
endforeach()

if(faults)
    message(FATAL_ERROR "A back-end system's wire word outside its home (src/core/backend):${faults}")
endif()
file(TOUCH "${STAMP}")
