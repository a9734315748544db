# Reads the export directory of LIBRARY with OBJDUMP (-p) and fails unless it names the library
# vorndll.dll and lists exactly the nine exports, undecorated.
execute_process(
    COMMAND ${OBJDUMP} -p ${LIBRARY}
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE status
)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "objdump failed on ${LIBRARY}")
endif()

if(NOT listing MATCHES "\nName[ \t]+[0-9a-f]+ vorndll.dll\n")
    message(FATAL_ERROR "the export directory of ${LIBRARY} does not name vorndll.dll")
endif()
# List elements must not hold brackets, so each entry "\t[   0] Name" is cut down to the name first.
string(FIND "${listing}" "[Ordinal/Name Pointer] Table\n" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${LIBRARY} has no export name table")
endif()
string(SUBSTRING "${listing}" ${start} -1 table)
string(REGEX MATCH "Table\n(\t[^\n]+\n)*" table "${table}")
string(REGEX MATCHALL "\t[^\n]+" entries "${table}")
set(names)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^\t.* " "" name "${entry}")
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
    message(FATAL_ERROR "vorn.dll exports [${names}], expected exactly [${expected}]")
endif()
message(STATUS "vorn.dll exports exactly the nine names")
