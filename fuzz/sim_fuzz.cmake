# What vorn-sim makes of a received datagram, checked against what the engine reads from its replies.
lanset_add_fuzzer(sim_datagram_fuzzer SOURCES sim_datagram_fuzzer.cpp LIBS vorn_sim_core vorn_core)
lanset_seed_corpus(sim_datagram_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/seeds/sim_datagram)

# vorn-sim's input: a field file, and its command line (words between NUL bytes).
lanset_add_fuzzer(field_file_fuzzer SOURCES field_file_fuzzer.cpp LIBS vorn_sim_core)
lanset_seed_corpus(field_file_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/seeds/field_file)
lanset_add_fuzzer(sim_options_fuzzer SOURCES sim_options_fuzzer.cpp LIBS vorn_sim_core)
lanset_seed_corpus(sim_options_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/seeds/sim_options)
