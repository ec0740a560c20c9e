# The core is a set of static libraries, one per subsystem, each linking the libraries its code
# uses. A library sees its own headers and those of the libraries it links (and what they
# link), nothing else: its include folder holds links to its own source folders alone, and the
# others arrive through the libraries it links. An include of a library above it or beside it
# therefore fails to compile.

set(PLEXAR_CORE_INCLUDE_ROOT "${PROJECT_BINARY_DIR}/core_include")

# The include folder of `library`: a link per folder of src/core it owns ("store/schema" links
# the subfolder alone).
function(plexar_core_include_folder library)
    set(root "${PLEXAR_CORE_INCLUDE_ROOT}/${library}")
    file(REMOVE_RECURSE "${root}")
    foreach(folder IN LISTS ARGN)
        get_filename_component(parent "${root}/${folder}" DIRECTORY)
        file(MAKE_DIRECTORY "${parent}")
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/core/${folder}" "${root}/${folder}" SYMBOLIC)
    endforeach()
    target_include_directories(${library} PUBLIC "${root}")
endfunction()

# plexar_core_library(<name> FOLDERS <folder>... [DEPENDS <core library>...]
#                     [PRIVATE <library>...]): the library of the sources in the folders.
function(plexar_core_library name)
    cmake_parse_arguments(LIB "" "" "FOLDERS;DEPENDS;PRIVATE" ${ARGN})
    set(sources)
    foreach(folder IN LISTS LIB_FOLDERS)
        file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/core/${folder}/*.cpp")
        list(APPEND sources ${folder_sources})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/store/schema/")
    add_library(${name} STATIC ${sources})
    plexar_unity_build(${name})
    plexar_core_include_folder(${name} ${LIB_FOLDERS})
    target_link_libraries(${name} PUBLIC ${LIB_DEPENDS} PRIVATE ${LIB_PRIVATE})
    plexar_core_header_checks(${name} ${LIB_FOLDERS})
endfunction()

# Every core header also compiles on its own, with what its library sees: a header that misses
# one of the project's headers it uses, or includes one of a library above its own, fails the
# build. The JSON library, which most headers use and which costs most of each such compile,
# comes precompiled (with the standard headers it includes) for the headers that reach it; the
# others, a quarter, are compiled with nothing before them, in a tenth of the time. Nothing is
# optimised and no debug information is written, as the objects are never linked.
set(PLEXAR_HEADER_CHECK_ROOT "${PROJECT_BINARY_DIR}/core_header_checks")
set(PLEXAR_HEADER_CHECK_OPTIONS -O0 -g0)
file(CONFIGURE OUTPUT "${PLEXAR_HEADER_CHECK_ROOT}/json.cpp" CONTENT "// The JSON library, precompiled\n")
add_library(plexar_header_check_json OBJECT "${PLEXAR_HEADER_CHECK_ROOT}/json.cpp")
target_compile_options(plexar_header_check_json PRIVATE ${PLEXAR_HEADER_CHECK_OPTIONS})
target_precompile_headers(plexar_header_check_json PRIVATE <nlohmann/json.hpp>)
add_custom_target(plexar_core_header_checks ALL)

# plexar_header_reaches_json(<header> <result variable>): whether the header (a path below
# src/core) includes the JSON library, itself or through the project's headers it includes.
# Read when the build is configured; a header that starts using it later is still checked, only
# without the precompiled library, until the next configuration.
function(plexar_header_reaches_json header result)
    get_property(known GLOBAL PROPERTY "PLEXAR_REACHES_JSON:${header}" SET)
    if(NOT known)
        # Assumed not while it is read, so that headers including each other end.
        set_property(GLOBAL PROPERTY "PLEXAR_REACHES_JSON:${header}" OFF)
        file(STRINGS "${PROJECT_SOURCE_DIR}/src/core/${header}" includes REGEX "^[ \t]*#[ \t]*include")
        set(reaches OFF)
        foreach(line IN LISTS includes)
            if(line MATCHES "<nlohmann/")
                set(reaches ON)
            elseif(line MATCHES "\"([^\"]+)\"" AND EXISTS "${PROJECT_SOURCE_DIR}/src/core/${CMAKE_MATCH_1}")
                plexar_header_reaches_json("${CMAKE_MATCH_1}" reaches)
            endif()
            if(reaches)
                break()
            endif()
        endforeach()
        set_property(GLOBAL PROPERTY "PLEXAR_REACHES_JSON:${header}" ${reaches})
    endif()
    get_property(reaches GLOBAL PROPERTY "PLEXAR_REACHES_JSON:${header}")
    set(${result} ${reaches} PARENT_SCOPE)
endfunction()

# plexar_core_header_checks(<library> <folder>...): a source per header of the folders that
# includes the header alone, compiled with the library's include folders.
function(plexar_core_header_checks library)
    set(sources)
    set(withoutJson)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE headers RELATIVE "${PROJECT_SOURCE_DIR}/src/core" CONFIGURE_DEPENDS
            "${PROJECT_SOURCE_DIR}/src/core/${folder}/*.h")
        foreach(header IN LISTS headers)
            if(header MATCHES "^store/schema/")
                continue()
            endif()
            set(source "${PLEXAR_HEADER_CHECK_ROOT}/${library}/${header}.cpp")
            file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n")
            list(APPEND sources "${source}")
            plexar_header_reaches_json("${header}" reaches)
            if(NOT reaches)
                list(APPEND withoutJson "${source}")
            endif()
        endforeach()
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_library(${library}_header_checks OBJECT ${sources})
    target_link_libraries(${library}_header_checks PRIVATE ${library})
    target_compile_options(${library}_header_checks PRIVATE ${PLEXAR_HEADER_CHECK_OPTIONS})
    target_precompile_headers(${library}_header_checks REUSE_FROM plexar_header_check_json)
    set_source_files_properties(${withoutJson} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    add_dependencies(plexar_core_header_checks ${library}_header_checks)
endfunction()
