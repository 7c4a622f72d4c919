# HEIC photos through the image converter (libheif's decoder, the colour profile, the savers).
kelvo_add_fuzzer(heic HeicFuzzer.cpp LIBRARIES kelvo_engine_internals)
