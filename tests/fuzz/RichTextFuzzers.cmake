# The document parsers: RTF, legacy Word, web archives, DOCX and ODT XML, and their zip
# container. Each target's input shape is in tests/fuzz/README.md.
foreach(target rtf doc webarchive docx odt zip)
  kelvo_add_fuzzer(${target} Fuzz${target}.cpp FuzzMain.cpp LIBRARIES kelvo_engine_internals)
endforeach()
