# The core is a stack of static libraries, one per subsystem, each linking only the ones below
# it. A library sees its own headers and those of the libraries below it, nothing else: its
# include folder holds links to its own source folders alone, and the folders below arrive
# through the libraries it links. An include that runs back up therefore fails to compile.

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
    plexar_core_include_folder(${name} ${LIB_FOLDERS})
    target_link_libraries(${name} PUBLIC ${LIB_DEPENDS} PRIVATE ${LIB_PRIVATE})
    # Each header also compiles on its own with what the library sees, so a header that only
    # higher libraries include cannot reach up either.
    set(root "${PLEXAR_CORE_INCLUDE_ROOT}/${name}")
    set(headers)
    foreach(folder IN LISTS LIB_FOLDERS)
        file(GLOB_RECURSE folder_headers FOLLOW_SYMLINKS CONFIGURE_DEPENDS "${root}/${folder}/*.h")
        list(APPEND headers ${folder_headers})
    endforeach()
    list(FILTER headers EXCLUDE REGEX "/store/schema/")
    target_sources(${name} PUBLIC FILE_SET HEADERS BASE_DIRS "${root}" FILES ${headers})
    set_target_properties(${name} PROPERTIES VERIFY_INTERFACE_HEADER_SETS ON)
endfunction()
