# The Exif and IPTC data of photos, written into TIFF outputs.
kelvo_add_fuzzer(photometadata PhotoMetadataFuzzer.cpp LIBRARIES kelvo_engine_internals)
