#pragma once

// Parts of the engine that PDF conversions hand their work to. Until one of them is in place
// it answers "... not built yet", and the tests that need it stop with that sentence.

#include <string>

namespace kelvo::test {

/// The "not built yet" sentence of the image writer, text recognition or rich-text writer;
/// empty once that part is in place.
std::string imageWriterMissing();
std::string recognitionMissing();
std::string richWriterMissing();

}  // namespace kelvo::test

#define KELVO_SKIP_WHILE_MISSING(check)        \
    do {                                       \
        const std::string missing = (check)(); \
        if (!missing.empty()) {                \
            GTEST_FAIL() << missing;           \
        }                                      \
    } while (false)
