// The converters of the command-line test mode: loaded from their module when a file of a kind
// other than sound first needs one, so that converting sound starts without loading them.

#include <dlfcn.h>

#include <mutex>

#include "ModuleFolder.h"
#include "engine/core/ConvertError.h"
#include "engine/core/ConverterSource.h"

namespace kelvo {

namespace {

using ConverterLookup = ConverterFunction (*)(int kind);

const ConvertError missingConverters(
    "Kelvo Convert is not installed completely: its converters are missing");

ConverterLookup loadConverters() {
    // The module stays loaded for the life of the process.
    void* module = ::dlopen(modulePath("kelvo_converters.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<ConverterLookup>(::dlsym(module, "kelvoConverterOf"));
}

}  // namespace

ConverterFunction converterOf(FileKind kind) {
    static std::once_flag loaded;
    static ConverterLookup lookup = nullptr;
    std::call_once(loaded, [] { lookup = loadConverters(); });
    const ConverterFunction convert = lookup != nullptr ? lookup(static_cast<int>(kind)) : nullptr;
    if (convert == nullptr) {
        throw missingConverters;
    }
    return convert;
}

}  // namespace kelvo
