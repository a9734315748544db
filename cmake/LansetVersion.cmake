# lanset_embed_version(<target> <description-file>)
# Gives the target the version resource of the description: version-res turns the *.version file into
# a source whose one constant sits in the ELF section that the version readers look for, and that
# source becomes part of the target. The block is rebuilt when the description or the tool changes.
function(lanset_embed_version target description)
    get_filename_component(description ${description} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(name ${description} NAME_WE)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}_version.cpp)
    add_custom_command(
        OUTPUT ${source}
        COMMAND version-res ${description} ${source}
        DEPENDS version-res ${description}
        COMMENT "Embedding the version resource ${name}.version in ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()
