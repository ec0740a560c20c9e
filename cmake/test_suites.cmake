# Each GoogleTest suite of a test program is one test of ctest, run in a process of its own
# (`--gtest_filter=<suite>.*`). A process per test case would cost its start for each of
# the thousands of cases (loading the program and its libraries, registering every case,
# for the screens' tests the application object): a fifth of a CPU-second each, more than
# most cases take. The cases of a suite share a process as they do when the program is run
# alone; the suites still run in parallel, each in a fresh process. A failing suite's output
# names its failing cases. A case that skips (GTEST_SKIP) or is disabled (DISABLED_) did not
# run: its suite fails, and its output says so.
#
# plexar_test_suites(<target> [MATCHING <regex>] [NOT_MATCHING <regex>] [PROPERTIES <property> <value>...]):
# the suites of the test program whose names match, with the test properties given. The
# suites are listed when ctest starts, and listed anew after the program was built again.
set(PLEXAR_TEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/add_test_suites.cmake")

function(plexar_test_suites target)
    cmake_parse_arguments(SUITES "" "MATCHING;NOT_MATCHING" "PROPERTIES" ${ARGN})
    get_property(count TARGET ${target} PROPERTY PLEXAR_TEST_SUITE_SETS)
    if(NOT count)
        set(count 0)
    endif()
    math(EXPR count "${count} + 1")
    set_property(TARGET ${target} PROPERTY PLEXAR_TEST_SUITE_SETS ${count})
    set(prefix "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_${count}")
    set(properties "")
    foreach(item IN LISTS SUITES_PROPERTIES)
        string(APPEND properties " [==[${item}]==]")
    endforeach()
    file(GENERATE OUTPUT "${prefix}_include.cmake" CONTENT
"set(PLEXAR_SUITES_TARGET ${target})
set(PLEXAR_SUITES_PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(PLEXAR_SUITES_MATCHING [==[${SUITES_MATCHING}]==])
set(PLEXAR_SUITES_NOT_MATCHING [==[${SUITES_NOT_MATCHING}]==])
set(PLEXAR_SUITES_PROPERTIES${properties})
set(PLEXAR_SUITES_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(PLEXAR_SUITES_TESTS [==[${prefix}_tests.cmake]==])
include([==[${PLEXAR_TEST_SUITES_SCRIPT}]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${prefix}_include.cmake")
endfunction()
