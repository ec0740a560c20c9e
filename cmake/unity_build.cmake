# Unity builds: the sources of a target compile in batches, so that the large headers nearly
# every file includes (the JSON value, GoogleTest, Qt) are parsed, and their templates
# compiled, once per batch instead of once per file (each batch fewer saves about half a
# minute of CPU time on a test folder). A batch holds the sources of one folder only, at most
# PLEXAR_UNITY_BATCH_SIZE of them in the order of their names, so a new file changes the
# batches of its own folder alone. Names local to a source file (an anonymous namespace, a
# static function) must therefore differ between the files of a folder. It is the one way
# the targets are built: a build of each file alone costs CI more than its budget, and a
# build no one checks would break unseen.
set(PLEXAR_UNITY_BATCH_SIZE 32 CACHE STRING "The most sources of one folder compiled as one")

# plexar_unity_build(<target>): the target's C++ sources compiled in batches.
function(plexar_unity_build target)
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
    # A folder of more sources than a batch holds is split into batches of nearly equal size
    # (a subfolder's sources may come between those of its folder in the sorted list).
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" id)
        if(NOT DEFINED count_${id})
            set(count_${id} 0)
            set(index_${id} 0)
        endif()
        math(EXPR count_${id} "${count_${id}} + 1")
    endforeach()
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" id)
        math(EXPR batches "(${count_${id}} + ${PLEXAR_UNITY_BATCH_SIZE} - 1) / ${PLEXAR_UNITY_BATCH_SIZE}")
        math(EXPR batch "${index_${id}} * ${batches} / ${count_${id}}")
        math(EXPR index_${id} "${index_${id}} + 1")
        file(RELATIVE_PATH group "${PROJECT_SOURCE_DIR}" "${folder}")
        string(MAKE_C_IDENTIFIER "${group}_${batch}" group)
        set_source_files_properties("${file}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${group}")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
