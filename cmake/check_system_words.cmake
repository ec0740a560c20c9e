# Run as a script (cmake -P) by plexar_system_words_check: fails when a file below ROOT
# outside HOME (the backend, where each system has its home) reaches one back-end system
# other than through BackendSystem's methods and the roles (backend/backend_system.h,
# backend/default_systems.h). Refused in such a file's code, in any letter case (comments,
# "//" and "/* */", are not read; a raw string is a text, and texts side by side are one,
# cmake/matching_lines.cmake):
# - a path into a system's folder (every folder of HOME but SHARED_FOLDERS) or to a header
#   that only the systems' own code uses (SYSTEMS_OWN), however it is reached: "backend/...",
#   "../backend/...", <...>, in an include or any other text;
# - a system's type: the types of the list of systems (PLEXAR_ENUM(EntityType, ...) in
#   core/util/enums.h) but those that name no back-end system (NO_SYSTEM_TYPES), as a name
#   of the code however it is reached (EntityType::<system>, an alias's <system>, or
#   <system> alone after "using enum EntityType"), outside texts and outside the list
#   itself;
# - a wire word of one system's protocol, inside longer names and texts too: the members of
#   its records' bookkeeping, versions, references and business errors, the markers of its
#   query links, its REST resources and modules ("sobjects" only where a word starts with
#   it: "getAllRecordsAsObjects" is no system's);
# - a short member name of one system's replies or records, or a service's name, as a whole
#   text ("d", "A_"): inside a longer text it is no system's;
# - an alias that reaches a system in place of a role;
# - a word of one system's own lists, read from its folder (SYSTEMS_LISTS), in a text as a
#   part of a path or of a list of members: at the text's start or after a character that
#   is neither a name's nor a blank (a "/", a ",", a "="; blanks may follow it), and before
#   the text's end or a character that is no name's; a word of a sentence ("the pickWaves
#   of a store") or inside a longer name is none. The words are the paths of its
#   transaction list and the members of its audit list (the first text of each entry of
#   kTransactions and kKeptByTheService), and the members its transactions write with the
#   service's underscore ("to_...", "A_...": the texts of its *_transactions.cpp). The
#   maker's ERP's paths (MAKERS_FOLDER) every system answers, so they are no one system's.
# Names each line it refuses, by file and line; touches STAMP when there is none.

set(SHARED_FOLDERS "lov")
set(MAKERS_FOLDER "qor_rest")
set(SYSTEMS_LISTS kTransactions kKeptByTheService)
string(CONCAT SYSTEMS_OWN "flagged_answer_system\\.h|odata_system\\.h|system_parts\\.h|criteria_queries\\.h"
       "|record_urls\\.h|default_rest\\.h")
set(NO_SYSTEM_TYPES local webLocal Others chart scan modulePath demo)

set(wire_words "(^|[^a-z0-9_])sobjects|microsoft\\.nav|queryresponse|freeformnumber|__metadata|__deferred|@odata\\.|synctoken|sys_id|sysparm_|display_value|q=select|fscmrestapi|itemsv2|errorsexistflag|returnstatus|errorexplanation|errormessages|vnd\\.oracle")
set(whole_texts "\"(d|a_|to_|attributes|sparse|visma)\"")
set(aliases "erplogintype|kdefaultentitytype|kdocumentedapitype|configurationservertype|kserialprofilecontrol|no oracle cloud login")

include("${CMAKE_CURRENT_LIST_DIR}/matching_lines.cmake")

# The folders of the systems.
file(GLOB children LIST_DIRECTORIES true RELATIVE "${ROOT}/${HOME}" "${ROOT}/${HOME}*")
set(system_folders)
foreach(child IN LISTS children)
    list(FIND SHARED_FOLDERS "${child}" shared)
    if(IS_DIRECTORY "${ROOT}/${HOME}${child}" AND shared EQUAL -1)
        list(APPEND system_folders "${child}")
    endif()
endforeach()

# The words of the systems' own lists.
set(own_words)
foreach(folder IN LISTS system_folders)
    if(folder STREQUAL MAKERS_FOLDER)
        continue()
    endif()
    file(GLOB sources "${ROOT}/${HOME}${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(READ "${source}" text)
        foreach(list_name IN LISTS SYSTEMS_LISTS)
            string(REGEX MATCHALL "${list_name}[^A-Za-z0-9_=;][^=;]*=[^;]*" lists "${text}")
            string(REGEX MATCHALL "{[ \t\r\n]*\"[A-Za-z0-9_ -]+\"" keys "${lists}")
            list(APPEND own_words ${keys})
        endforeach()
        if(source MATCHES "_transactions\\.cpp$")
            string(REGEX MATCHALL "\"[A-Za-z]+_[A-Za-z0-9_]+\"" members "${text}")
            list(APPEND own_words ${members})
        endif()
    endforeach()
endforeach()
list(TRANSFORM own_words REPLACE "^{[ \t\r\n]*\"|\"$|^\"" "")
list(REMOVE_DUPLICATES own_words)
list(JOIN own_words "|" own_words)
set(listed_words "")
if(own_words)
    string(TOLOWER "\"([^\"]*[^a-z0-9_ ])? *(${own_words})([^a-z0-9_][^\"]*)?\"" listed_words)
endif()

list(JOIN system_folders "|" system_folders)
set(includes "[<\"]([^\">]*/)?backend/(${SYSTEMS_OWN}|(${system_folders})/)")

# The types of the systems.
set(list_of_systems "core/util/enums.h")
if(EXISTS "${ROOT}/${list_of_systems}")
    file(READ "${ROOT}/${list_of_systems}" enums)
endif()
if(NOT enums MATCHES "PLEXAR_ENUM\\(EntityType,([^)]*)\\)")
    message(FATAL_ERROR "The list of systems, PLEXAR_ENUM(EntityType, ...), is not in ${list_of_systems}")
endif()
string(REGEX REPLACE "[ \t\r\n]" "" types "${CMAKE_MATCH_1}")
string(REPLACE "," ";" types "${types}")
list(REMOVE_ITEM types ${NO_SYSTEM_TYPES})
list(JOIN types "|" types)
set(system_types "(^|[^A-Za-z0-9_])(${types})([^A-Za-z0-9_]|$)")

# Everything is matched in lower case; what the compiler reads in one case only is refused
# in any other too.
string(TOLOWER "${includes}|${wire_words}|${whole_texts}|${aliases}" refused)
string(TOLOWER "${system_types}" refused_names)

set(faults "")
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/*.cpp" "${ROOT}/*.h")
list(SORT files)
foreach(file IN LISTS files)
    string(FIND "${file}" "${HOME}" at)
    if(NOT at EQUAL 0)
        if(file STREQUAL list_of_systems)
            plexar_matching_lines("${ROOT}" "${file}" "${refused}" faults IGNORING_CASE
                                  IN_LITERALS "${listed_words}")
        else()
            plexar_matching_lines("${ROOT}" "${file}" "${refused}" faults IGNORING_CASE
                                  OUTSIDE_LITERALS "${refused_names}" IN_LITERALS "${listed_words}")
        endif()
    endif()
endforeach()

if(faults)
    message(FATAL_ERROR "A back-end system reached outside its home (src/core/backend), other than through "
                        "BackendSystem's methods and the roles:${faults}")
endif()
file(TOUCH "${STAMP}")
