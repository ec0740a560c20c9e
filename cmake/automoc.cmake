# moc reads each header it is given together with every header that one includes, looked up
# in the target's include folders and in the compiler's own. The compiler's own (the standard
# library's, and /usr/include with the JSON library) declare nothing moc reads: without them
# it writes the same code (compared over the screens' headers) in a third of the CPU time.
# So moc runs through a launcher that leaves those folders out.
set(PLEXAR_MOC_LAUNCHER "${PROJECT_BINARY_DIR}/moc_without_compiler_headers.sh")

# plexar_automoc(<target>...): the targets' classes meet moc through the launcher.
function(plexar_automoc)
    get_property(written GLOBAL PROPERTY PLEXAR_MOC_LAUNCHER_WRITTEN)
    if(NOT written)
        get_target_property(moc Qt6::moc LOCATION)
        set(folders "")
        foreach(folder IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
            string(APPEND folders "|-I${folder}")
        endforeach()
        string(SUBSTRING "${folders}" 1 -1 folders)
        file(CONFIGURE OUTPUT "${PLEXAR_MOC_LAUNCHER}" CONTENT [=[#!/bin/sh
# moc without the compiler's own include folders (cmake/automoc.cmake).
for argument do
    shift
    case "$argument" in
        @folders@) ;;
        *) set -- "$@" "$argument" ;;
    esac
done
exec "@moc@" "$@"
]=] @ONLY)
        file(CHMOD "${PLEXAR_MOC_LAUNCHER}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
            GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        set_property(GLOBAL PROPERTY PLEXAR_MOC_LAUNCHER_WRITTEN ON)
    endif()
    set_target_properties(${ARGN} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE "${PLEXAR_MOC_LAUNCHER}")
endfunction()
