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
# build. The compiler reads each header alone and stops at its end (cmake/check_header_alone.cmake,
# the checks' compiler launcher), before it instantiates the templates left for the end of the
# unit: those are mostly the JSON and standard libraries' own, the same in every check, and
# took three quarters of its time. What the headers use of those libraries comes precompiled,
# so a check reads the project's headers only. Nothing is written but an empty object and the
# list of the headers read.
set(PLEXAR_HEADER_CHECK_ROOT "${PROJECT_BINARY_DIR}/core_header_checks")
set(PLEXAR_HEADER_CHECK_OPTIONS -O0 -g0)
set(PLEXAR_HEADER_CHECK_LIBRARIES <nlohmann/json.hpp> <algorithm> <array> <chrono> <compare> <concepts>
    <condition_variable> <cstddef> <cstdint> <deque> <exception> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <random> <set> <span> <string> <string_view> <thread> <typeindex> <unordered_map>
    <utility> <variant> <vector>)
set(PLEXAR_HEADER_CHECK_END "header_read_alone")
set(PLEXAR_HEADER_CHECK_LAUNCHER "${CMAKE_COMMAND}" "-DEND=${PLEXAR_HEADER_CHECK_END}"
    -P "${PROJECT_SOURCE_DIR}/cmake/check_header_alone.cmake" --)
file(CONFIGURE OUTPUT "${PLEXAR_HEADER_CHECK_ROOT}/libraries.cpp" CONTENT "// The libraries the headers use, precompiled\n")
add_library(plexar_header_check_libraries OBJECT "${PLEXAR_HEADER_CHECK_ROOT}/libraries.cpp")
target_compile_options(plexar_header_check_libraries PRIVATE ${PLEXAR_HEADER_CHECK_OPTIONS})
target_precompile_headers(plexar_header_check_libraries PRIVATE ${PLEXAR_HEADER_CHECK_LIBRARIES})
add_custom_target(plexar_core_header_checks ALL)

# plexar_core_header_checks(<library> <folder>...): a source per header of the folders that
# includes the header alone and then ends the check, read with the library's include folders.
function(plexar_core_header_checks library)
    set(sources)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE headers RELATIVE "${PROJECT_SOURCE_DIR}/src/core" CONFIGURE_DEPENDS
            "${PROJECT_SOURCE_DIR}/src/core/${folder}/*.h")
        foreach(header IN LISTS headers)
            if(header MATCHES "^store/schema/")
                continue()
            endif()
            set(source "${PLEXAR_HEADER_CHECK_ROOT}/${library}/${header}.cpp")
            file(CONFIGURE OUTPUT "${source}"
                CONTENT "#include \"${header}\"\nstatic_assert(false, \"${PLEXAR_HEADER_CHECK_END}\");\n")
            list(APPEND sources "${source}")
        endforeach()
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_library(${library}_header_checks OBJECT ${sources})
    target_link_libraries(${library}_header_checks PRIVATE ${library})
    target_compile_options(${library}_header_checks PRIVATE ${PLEXAR_HEADER_CHECK_OPTIONS})
    set_target_properties(${library}_header_checks PROPERTIES CXX_COMPILER_LAUNCHER "${PLEXAR_HEADER_CHECK_LAUNCHER}")
    target_precompile_headers(${library}_header_checks REUSE_FROM plexar_header_check_libraries)
    add_dependencies(plexar_core_header_checks ${library}_header_checks)
endfunction()
