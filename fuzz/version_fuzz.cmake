# Finding a version block in a file and querying it. The seed corpus holds real blocks, bare and
# wrapped by binutils in ELF files of both classes and byte orders.
lanset_add_fuzzer(version_block_fuzzer SOURCES version_block_fuzzer.cpp LIBS version_resource)

add_executable(version_block_seeds version_block_seeds.cpp)
lanset_target_warnings(version_block_seeds)
target_link_libraries(version_block_seeds PRIVATE version_resource)
set_target_properties(version_block_seeds PROPERTIES AUTOMOC OFF)

find_program(LANSET_GNU_OBJCOPY objcopy REQUIRED)
set(corpus ${CMAKE_CURRENT_BINARY_DIR}/version_block_fuzzer_corpus)
set(seeds)
foreach(block small rich)
    foreach(target elf32-little elf32-big elf64-little elf64-big)
        list(APPEND seeds ${corpus}/${block}-${target}.o)
        add_custom_command(
            OUTPUT ${corpus}/${block}-${target}.o
            COMMAND ${LANSET_GNU_OBJCOPY} -I binary -O ${target}
                    --rename-section .data=.vs_version_info,contents,alloc,load,readonly,data
                    ${corpus}/${block}.bin ${corpus}/${block}-${target}.o
            DEPENDS ${corpus}/${block}.bin
            VERBATIM)
    endforeach()
endforeach()
add_custom_command(
    OUTPUT ${corpus}/small.bin ${corpus}/rich.bin
    COMMAND ${CMAKE_COMMAND} -E make_directory ${corpus}
    COMMAND version_block_seeds ${corpus}
    DEPENDS version_block_seeds
    VERBATIM)
add_custom_target(version_block_corpus DEPENDS ${seeds})
add_dependencies(fuzzers version_block_corpus)
