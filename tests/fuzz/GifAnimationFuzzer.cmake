# The walk over a GIF's blocks that tells an animation from a still picture.
kelvo_add_fuzzer(gifanimation GifAnimationFuzzer.cpp LIBRARIES kelvo_engine_internals)
