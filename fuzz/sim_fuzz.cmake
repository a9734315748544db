# What vorn-sim makes of a received datagram, checked against what the engine reads from its replies.
lanset_add_fuzzer(sim_datagram_fuzzer SOURCES sim_datagram_fuzzer.cpp LIBS vorn_sim_core vorn_core)
lanset_seed_corpus(sim_datagram_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/seeds/sim_datagram)
