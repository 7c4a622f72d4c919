// The converters as a loadable module: one entry point with a plain name, which the test
// mode finds with dlsym.

#include "core/ConverterSource.h"

extern "C" {

/// The converter of a kind (FileKind as an int), or null for a kind this module lacks.
__attribute__((visibility("default"))) kelvo::ConverterFunction kelvoConverterOf(int kind) {
    try {
        return kelvo::converterOf(static_cast<kelvo::FileKind>(kind));
    } catch (...) {
        return nullptr;
    }
}
}
