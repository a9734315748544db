# lanset_target_warnings(<target>)
# Every target of ours compiles with these warnings, given to the target itself so that no flag
# reaches code that is not ours. The presets make them errors (CMAKE_COMPILE_WARNING_AS_ERROR);
# `cmake --compile-no-warning-as-error` turns that off for one local build.
#
# -Wconversion: an implicit conversion that may change a value (a narrowing, a float to an integer) is
# written out, so that each says it was meant. GCC's alone: clang's takes in sign conversions too,
# which would ask for casts where no value changes (SA_RESTART into sa_flags, a small int index).
function(lanset_target_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wconversion>)
    set_property(TARGET ${target} PROPERTY LANSET_WARNINGS ON)
endfunction()

# The targets under the directory that compile sources without lanset_target_warnings; the object
# libraries that qt_add_resources makes of rcc's output (they carry _qt_resource_name) hold no code of
# ours.
function(lanset_collect_unwarned_targets directory result)
    set(unwarned "")
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(sources ${target} SOURCES)
        get_target_property(warned ${target} LANSET_WARNINGS)
        get_target_property(resource ${target} _qt_resource_name)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
           AND sources AND NOT warned AND NOT resource)
            list(APPEND unwarned ${target})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    # Sources from outside the tree (the Windows build's GoogleTest) are not ours.
    list(FILTER subdirectories INCLUDE REGEX "^${PROJECT_SOURCE_DIR}/")
    foreach(subdirectory IN LISTS subdirectories)
        lanset_collect_unwarned_targets(${subdirectory} below)
        list(APPEND unwarned ${below})
    endforeach()
    set(${result} ${unwarned} PARENT_SCOPE)
endfunction()

# lanset_require_target_warnings()
# Called last: ends the configuration naming every target that lacks the warnings, so that no new
# target slips past them.
function(lanset_require_target_warnings)
    lanset_collect_unwarned_targets(${PROJECT_SOURCE_DIR} unwarned)
    if(unwarned)
        list(JOIN unwarned ", " names)
        message(FATAL_ERROR "Targets without lanset_target_warnings(): ${names}")
    endif()
endfunction()
