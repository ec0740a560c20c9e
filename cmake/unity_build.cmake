# Unity builds: the sources of a target compile in batches, so that the large headers nearly
# every file includes (the JSON value, GoogleTest, Qt) are parsed, and their templates
# compiled, once per batch instead of once per file. A batch holds the sources of one folder
# only, at most PLEXAR_UNITY_BATCH_SIZE of them in the order of their names, so a new file
# changes the batches of its own folder alone. Names local to a source file (an anonymous
# namespace, a static function) must therefore differ between the files of a folder.
option(PLEXAR_UNITY_BUILD "Compile the sources of each large target in batches, folder by folder" ON)
set(PLEXAR_UNITY_BATCH_SIZE 16 CACHE STRING "The most sources of one folder compiled as one")

# plexar_unity_build(<target>): the target's C++ sources compiled in batches.
function(plexar_unity_build target)
    if(NOT PLEXAR_UNITY_BUILD)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(files)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.cpp$")
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE OUTPUT_VARIABLE file)
            list(APPEND files "${file}")
        endif()
    endforeach()
    list(SORT files)
    set(folder "")
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH file_folder)
        if(NOT file_folder STREQUAL folder)
            set(folder "${file_folder}")
            set(count 0)
        endif()
        math(EXPR batch "${count} / ${PLEXAR_UNITY_BATCH_SIZE}")
        math(EXPR count "${count} + 1")
        file(RELATIVE_PATH group "${PROJECT_SOURCE_DIR}" "${folder}")
        string(MAKE_C_IDENTIFIER "${group}_${batch}" group)
        set_source_files_properties("${file}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${group}")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
