kelvo_add_fuzzer(epub EpubFuzzer.cpp FuzzMain.cpp LIBRARIES kelvo_document_epub)
