# vornctl in the lab: run in the station as a user runs it, against vorn-sim and against modules the
# tests play. python3 reads its JSON back.
find_program(LANSET_PYTHON3 python3 REQUIRED)
add_library(vornctl_lab_support STATIC
    vornctl_lab_fixture.cpp
    vornctl_played_module.cpp
    vornctl_process.cpp
)
lanset_target_warnings(vornctl_lab_support)
target_include_directories(vornctl_lab_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(vornctl_lab_support PRIVATE
    VORNCTL_PATH="$<TARGET_FILE:vornctl>" PYTHON3_PATH="${LANSET_PYTHON3}"
    LAB_FIELDS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fields")
target_link_libraries(vornctl_lab_support PUBLIC lab_support)
add_dependencies(vornctl_lab_support vornctl vorn)

lanset_add_lab_test(vornctl_scan_lab_test SOURCES vornctl_scan_lab_test.cpp LIBS vornctl_lab_support)
# A port taken by another program is the engine's way through a failure: the thread sanitizer runs it too.
lanset_add_lab_test(vornctl_port_taken_lab_test SOURCES vornctl_port_taken_lab_test.cpp LIBS vornctl_lab_support
    LABELS tsan)
lanset_add_lab_test(vornctl_configure_lab_test SOURCES vornctl_configure_lab_test.cpp LIBS vornctl_lab_support)
# An engine file of version 1.4, from the binding's tests: it sends nothing.
target_compile_definitions(vornctl_configure_lab_test PRIVATE
    WRONG_VERSION_ENGINE="$<TARGET_FILE:fake_vorn_1_4_0_0>")
add_dependencies(vornctl_configure_lab_test fake_vorn_1_4_0_0)
lanset_add_lab_test(vornctl_warnings_lab_test SOURCES vornctl_warnings_lab_test.cpp LIBS vornctl_lab_support)
lanset_add_lab_test(vornctl_confirm_lab_test SOURCES vornctl_confirm_lab_test.cpp LIBS vornctl_lab_support)
lanset_add_lab_test(vornctl_apply_lab_test SOURCES vornctl_apply_lab_test.cpp LIBS vornctl_lab_support)
lanset_add_lab_test(vornctl_unset_lab_test SOURCES vornctl_unset_lab_test.cpp LIBS vornctl_lab_support)
lanset_add_lab_test(vornctl_apply_outcomes_lab_test SOURCES vornctl_apply_outcomes_lab_test.cpp
    LIBS vornctl_lab_support)
lanset_add_lab_test(vornctl_output_lab_test SOURCES vornctl_output_lab_test.cpp LIBS vornctl_lab_support)
lanset_add_lab_test(vornctl_log_lab_test SOURCES vornctl_log_lab_test.cpp LIBS vornctl_lab_support core_changes)
target_compile_definitions(vornctl_log_lab_test PRIVATE PYTHON3_PATH="${LANSET_PYTHON3}")
