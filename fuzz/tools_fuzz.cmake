# The command lines of vornctl and lanset (words between NUL bytes), and vornctl's password input.
lanset_add_fuzzer(vornctl_arguments_fuzzer SOURCES vornctl_arguments_fuzzer.cpp LIBS vornctl_logic)
lanset_seed_corpus(vornctl_arguments_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/seeds/vornctl_arguments)
lanset_add_fuzzer(password_input_fuzzer SOURCES password_input_fuzzer.cpp LIBS vornctl_logic)
lanset_seed_corpus(password_input_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/seeds/password_input)
lanset_add_fuzzer(command_line_fuzzer SOURCES command_line_fuzzer.cpp LIBS lanset_main_logic)
lanset_seed_corpus(command_line_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/seeds/command_line)
