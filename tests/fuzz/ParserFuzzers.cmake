# The Markdown walker and renderer, and the file manager's URI list.
kelvo_add_fuzzer(markdown MarkdownFuzzer.cpp FuzzMain.cpp LIBRARIES kelvo_engine_internals)
kelvo_add_fuzzer(urilist UriListFuzzer.cpp FuzzMain.cpp LIBRARIES kelvo_platform)
