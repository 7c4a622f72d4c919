kelvo_add_fuzzer(htmlbounds HtmlBoundsFuzzer.cpp FuzzMain.cpp LIBRARIES kelvo_engine)
