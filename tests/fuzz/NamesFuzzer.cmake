kelvo_add_fuzzer(names NamesFuzzer.cpp LIBRARIES kelvo_engine)
