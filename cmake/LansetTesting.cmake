# lanset_add_test(NAME SOURCES ... [LIBS ...] [LABELS ...] [QT])
# One GoogleTest executable whose cases ctest lists one by one, with the ctest labels given. QT tests
# get a main that creates the QApplication and run on the offscreen platform.
function(lanset_add_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock)
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE lanset_qt_test_main Qt6::Test)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "${LANSET_TEST_ENV}" LABELS "${ARG_LABELS}"
        DISCOVERY_TIMEOUT 60)
endfunction()
