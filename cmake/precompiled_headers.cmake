# Precompiled headers for the targets whose files spend most of their compile time in the
# common Qt Widgets headers: the screens and their tests (measured: a third less compile
# time per screen file, a sixth per widget test file). The core and its tests gain a few
# per cent at most, so they compile without.
option(PLEXAR_PRECOMPILED_HEADERS "Precompile the common Qt Widgets headers of the screens and their tests" ON)

set(PLEXAR_PCH_WIDGETS <string> <optional> <vector> <memory> <functional> <nlohmann/json.hpp>
    <QObject> <QString> <QWidget> <QLabel> <QVBoxLayout> <QHBoxLayout> <QToolButton> <QPushButton>
    <QLineEdit> <QApplication>)
set(PLEXAR_PCH_TESTS <gtest/gtest.h> <gmock/gmock.h>)

# plexar_precompile_widgets(<target> [TESTS]): the Qt Widgets set, with GoogleTest for a test target.
function(plexar_precompile_widgets target)
    if(NOT PLEXAR_PRECOMPILED_HEADERS)
        return()
    endif()
    cmake_parse_arguments(PCH "TESTS" "" "" ${ARGN})
    set(headers ${PLEXAR_PCH_WIDGETS})
    if(PCH_TESTS)
        list(APPEND headers ${PLEXAR_PCH_TESTS})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
