# Included by ctest as it starts (cmake/test_suites.cmake): adds a test per GoogleTest suite
# of PLEXAR_SUITES_PROGRAM whose name matches PLEXAR_SUITES_MATCHING and not
# PLEXAR_SUITES_NOT_MATCHING (either may be empty), with PLEXAR_SUITES_PROPERTIES. The tests
# are written to PLEXAR_SUITES_TESTS, which is written anew only when the program or this
# script is newer.

if(NOT EXISTS "${PLEXAR_SUITES_PROGRAM}")
    add_test(${PLEXAR_SUITES_TARGET}_NOT_BUILT ${PLEXAR_SUITES_TARGET}_NOT_BUILT)
    return()
endif()

if(NOT EXISTS "${PLEXAR_SUITES_TESTS}" OR "${PLEXAR_SUITES_PROGRAM}" IS_NEWER_THAN "${PLEXAR_SUITES_TESTS}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${PLEXAR_SUITES_TESTS}")
    execute_process(COMMAND "${PLEXAR_SUITES_PROGRAM}" --gtest_list_tests
        WORKING_DIRECTORY "${PLEXAR_SUITES_DIRECTORY}" TIMEOUT 60
        RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${PLEXAR_SUITES_PROGRAM} could not list its tests (${result}):\n${listing}${errors}")
    endif()
    # A suite's line is its name and a dot (for a type-parameterised suite followed by a
    # comment naming the type); its cases follow on indented lines.
    string(REGEX MATCHALL "(^|\n)[^ #\n][^ \n]*\\." names "${listing}")
    set(tests "")
    foreach(name IN LISTS names)
        string(REGEX REPLACE "^\n?(.*)\\.$" "\\1" suite "${name}")
        if(NOT PLEXAR_SUITES_MATCHING STREQUAL "" AND NOT suite MATCHES "${PLEXAR_SUITES_MATCHING}")
            continue()
        endif()
        if(NOT PLEXAR_SUITES_NOT_MATCHING STREQUAL "" AND suite MATCHES "${PLEXAR_SUITES_NOT_MATCHING}")
            continue()
        endif()
        # A case that skipped or is disabled did not run: its suite fails, and its output names
        # the skipped case or counts the disabled ones.
        string(APPEND tests "add_test([==[${suite}]==] [==[${PLEXAR_SUITES_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
            "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${PLEXAR_SUITES_DIRECTORY}]==]"
            " FAIL_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]|YOU HAVE [0-9]+ DISABLED TESTS?]==]")
        foreach(item IN LISTS PLEXAR_SUITES_PROPERTIES)
            string(APPEND tests " [==[${item}]==]")
        endforeach()
        string(APPEND tests ")\n")
    endforeach()
    file(WRITE "${PLEXAR_SUITES_TESTS}" "${tests}")
endif()
include("${PLEXAR_SUITES_TESTS}")
