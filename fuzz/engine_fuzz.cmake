# What the engine reads from received datagrams, and the configure text it builds from a caller's
# record. Seeds: the example datagrams of the protocol, and configure records written by a program.
lanset_add_fuzzer(datagram_fuzzer SOURCES datagram_fuzzer.cpp LIBS vorn_core)
lanset_add_fuzzer(invalid_password_mac_fuzzer SOURCES invalid_password_mac_fuzzer.cpp LIBS vorn_core)
lanset_add_fuzzer(configure_text_fuzzer SOURCES configure_text_fuzzer.cpp LIBS vorn_core)

lanset_seed_corpus(datagram_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/seeds/datagram)
lanset_seed_corpus(invalid_password_mac_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/seeds/invalid_password_mac)

add_executable(configure_request_seeds configure_request_seeds.cpp)
lanset_target_warnings(configure_request_seeds)
target_link_libraries(configure_request_seeds PRIVATE vorn_headers)
set_target_properties(configure_request_seeds PROPERTIES AUTOMOC OFF)
set(configure_corpus ${CMAKE_CURRENT_BINARY_DIR}/configure_text_fuzzer_corpus)
add_custom_command(
    OUTPUT ${configure_corpus}/example.bin
    COMMAND ${CMAKE_COMMAND} -E make_directory ${configure_corpus}
    COMMAND configure_request_seeds ${configure_corpus}
    DEPENDS configure_request_seeds
    VERBATIM)
add_custom_target(configure_text_corpus DEPENDS ${configure_corpus}/example.bin)
add_dependencies(fuzzers configure_text_corpus)
