# The screens (src/ui) are ordered in layers as the core is: shared widgets and the shell at
# the bottom, navigation above them, the screens above that, each screen folder above the
# ones it opens or embeds. A folder includes its own headers and those of lower folders
# only; a screen that opens one above or beside it asks for it through the launchers it is
# built with (ui/common/screen_launchers.h), which src/app implements once. Folders joined
# by "+" share a layer. The build checks every include of src/ui against this order before
# it compiles the screens, and names each include that runs back up.

set(PLEXAR_UI_LAYERS
    common
    dialogs
    table
    shell
    file_browser
    scanner_view
    field_widgets
    screen_navigation
    charts
    form_lines
    form_screen
    admin_screens
    settings
    login
    config_lists
    search_screen
    reports
    favourites
    defaults
    dashboard_screens
    install
    home)

# plexar_ui_layer_check(<target>): <target> builds only while every include of src/ui keeps
# to PLEXAR_UI_LAYERS.
function(plexar_ui_layer_check target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/src/ui/*.cpp" "${PROJECT_SOURCE_DIR}/src/ui/*.h")
    string(JOIN "," layers ${PLEXAR_UI_LAYERS})
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/ui_layers.checked")
    set(script "${PROJECT_SOURCE_DIR}/cmake/check_ui_layers.cmake")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DROOT=${PROJECT_SOURCE_DIR}/src/ui" "-DLAYERS=${layers}"
                "-DSTAMP=${stamp}" -P "${script}"
        DEPENDS ${sources} "${script}" "${PROJECT_SOURCE_DIR}/cmake/ui_layers.cmake"
        COMMENT "Checking the layers of the screens"
        VERBATIM)
    add_custom_target(${target}_layers DEPENDS "${stamp}")
    add_dependencies(${target} ${target}_layers)
endfunction()
