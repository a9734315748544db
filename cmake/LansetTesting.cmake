# lanset_add_to_label_targets(TARGET LABELS)
# The target <label>_tests of each label builds TARGET too, so that a build can make just the programs
# of one label (the tsan preset builds tsan_tests only).
function(lanset_add_to_label_targets target labels)
    foreach(label IN LISTS labels)
        if(NOT TARGET ${label}_tests)
            add_custom_target(${label}_tests)
        endif()
        add_dependencies(${label}_tests ${target})
    endforeach()
endfunction()

# lanset_add_test(NAME SOURCES ... [LIBS ...] [LABELS ...] [QT])
# One GoogleTest executable whose cases ctest lists one by one, with the ctest labels given; the
# target <label>_tests builds the programs of each label, so that a build can make just those. QT
# tests get a main that creates the QApplication and run on the offscreen platform.
function(lanset_add_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    lanset_target_warnings(${name})
    # Every test may use the shared test support (tests/support).
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} lanset_test_support GTest::gmock)
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE lanset_qt_test_main Qt6::Test)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    lanset_add_to_label_targets(${name} "${ARG_LABELS}")
    # A cross build lists its cases when ctest runs, under the emulator, so that building needs none.
    set(discovery_mode POST_BUILD)
    if(CMAKE_CROSSCOMPILING)
        set(discovery_mode PRE_TEST)
    endif()
    # A case is named by its name generator alone: the printed value of a parameter (bytes, pointers)
    # would make the names differ between builds.
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "${LANSET_TEST_ENV}" LABELS "${ARG_LABELS}"
        DISCOVERY_TIMEOUT 60 DISCOVERY_MODE ${discovery_mode} NO_PRETTY_VALUES)
endfunction()
