# Lists the dynamic symbols that LIBRARY defines and fails unless they are exactly the nine exports.
execute_process(
    COMMAND ${NM} -D --defined-only ${LIBRARY}
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE status
)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()

string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(names)
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^.* " "" name "${line}")
    list(APPEND names ${name})
endforeach()
list(SORT names)

set(expected
    DllGetVersion
    VORN_GetInvPswdMacId
    VORN_GetResponse
    VORN_RegisterCallBack
    VORN_RemoveFirstInvPswdMacId
    VORN_SendConfigure
    VORN_SendModuleScan
    VORN_Start
    VORN_Stop
)
if(NOT names STREQUAL expected)
    message(FATAL_ERROR "libvorn.so defines [${names}], expected exactly [${expected}]")
endif()
message(STATUS "libvorn.so defines exactly the nine exports")
