# The check of a written media file and the probing of media inputs (FFmpeg's demuxers).
kelvo_add_fuzzer(mediacheck MediaCheckFuzzer.cpp LIBRARIES kelvo_engine_internals)
