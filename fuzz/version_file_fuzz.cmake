# The version resource of a file on disk, read by the block loader and by CVFXVersionInfo. It starts
# from the version block fuzzer's seeds: real blocks, bare and in small ELF files.
lanset_add_fuzzer(version_file_fuzzer SOURCES version_file_fuzzer.cpp LIBS core_version)
set(version_file_corpus ${CMAKE_CURRENT_BINARY_DIR}/version_file_fuzzer_corpus)
add_custom_command(
    OUTPUT ${version_file_corpus}/small-elf64-little.o
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_BINARY_DIR}/version_block_fuzzer_corpus
            ${version_file_corpus}
    DEPENDS version_block_corpus ${CMAKE_CURRENT_BINARY_DIR}/version_block_fuzzer_corpus/small-elf64-little.o
    VERBATIM)
add_custom_target(version_file_corpus DEPENDS ${version_file_corpus}/small-elf64-little.o)
add_dependencies(fuzzers version_file_corpus)

# The engine file's version as the program checks it, and the version text as it splits it; seeds:
# the version block seeds and the version texts of the program's examples.
lanset_add_fuzzer(engine_version_fuzzer SOURCES engine_version_fuzzer.cpp LIBS core_binding)
set(engine_version_corpus ${CMAKE_CURRENT_BINARY_DIR}/engine_version_fuzzer_corpus)
add_custom_command(
    OUTPUT ${engine_version_corpus}/small-elf64-little.o
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_BINARY_DIR}/version_block_fuzzer_corpus
            ${engine_version_corpus}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/seeds/engine_version
            ${engine_version_corpus}
    DEPENDS version_block_corpus ${CMAKE_CURRENT_BINARY_DIR}/version_block_fuzzer_corpus/small-elf64-little.o
    VERBATIM)
add_custom_target(engine_version_corpus DEPENDS ${engine_version_corpus}/small-elf64-little.o)
add_dependencies(fuzzers engine_version_corpus)
