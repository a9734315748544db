# lanset_embed_version(<target> <description-file>), the Windows form: the *.version description
# becomes an .rc file whose VERSIONINFO windres compiles into the target's resources, where the
# version functions of Windows read it. OriginalFilename is the target's own file name (vorn.dll,
# vornctl.exe), whatever the description gives for the Linux file. The description's format is
# platform/version_resource/version_description_parser.h; texts may not hold a double quote or a backslash here.
function(lanset_embed_version target description)
    get_filename_component(description ${description} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(name ${description} NAME_WE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${description})
    file(STRINGS ${description} lines)

    set(fixed "")
    set(tables "")
    set(translations "")
    set(in_table FALSE)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*(#|$)")
            continue()
        elseif(line MATCHES "^[ \t]*\\[([0-9A-Fa-f]+)\\][ \t]*$")
            if(in_table)
                string(APPEND tables "        END\n")
            endif()
            string(APPEND tables "        BLOCK \"${CMAKE_MATCH_1}\"\n        BEGIN\n")
            set(in_table TRUE)
        elseif(in_table AND line MATCHES "^[ \t]*([A-Za-z]+)[ \t]*=[ \t]*\"([^\"\\\\]*)\"[ \t]*$")
            set(value "${CMAKE_MATCH_2}")
            if(CMAKE_MATCH_1 STREQUAL "OriginalFilename")
                set(value "$<TARGET_FILE_NAME:${target}>")
            endif()
            string(APPEND tables "            VALUE \"${CMAKE_MATCH_1}\", \"${value}\"\n")
        elseif(NOT in_table AND line MATCHES "^[ \t]*(file|product)_version[ \t]*=[ \t]*([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)[ \t]*$")
            string(TOUPPER ${CMAKE_MATCH_1} kind)
            string(APPEND fixed "${kind}VERSION ${CMAKE_MATCH_2},${CMAKE_MATCH_3},${CMAKE_MATCH_4},${CMAKE_MATCH_5}\n")
        elseif(NOT in_table AND line MATCHES "^[ \t]*file_(flags_mask|flags|os|type|subtype)[ \t]*=[ \t]*(0x[0-9A-Fa-f]+|[0-9]+)[ \t]*$")
            string(TOUPPER ${CMAKE_MATCH_1} field)
            string(REPLACE "_" "" field ${field})
            string(APPEND fixed "FILE${field} ${CMAKE_MATCH_2}\n")
        elseif(NOT in_table AND line MATCHES "^[ \t]*translation[ \t]*=[ \t]*(0x[0-9A-Fa-f]+|[0-9]+)[ \t]+(0x[0-9A-Fa-f]+|[0-9]+)[ \t]*$")
            string(APPEND translations ", ${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}")
        else()
            message(FATAL_ERROR "${description}: a line this build cannot put into an .rc file: ${line}")
        endif()
    endforeach()
    if(in_table)
        string(APPEND tables "        END\n")
    endif()

    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}_version.rc)
    file(GENERATE OUTPUT ${rc} CONTENT "// Made from ${description}; edit that file instead.
1 VERSIONINFO
${fixed}BEGIN
    BLOCK \"StringFileInfo\"
    BEGIN
${tables}    END
    BLOCK \"VarFileInfo\"
    BEGIN
        VALUE \"Translation\"${translations}
    END
END
")
    target_sources(${target} PRIVATE ${rc})
endfunction()
