#pragma once

// The program's modules: the converters of each kind, text recognition and the tray
// application, each a shared object opened only when a run first needs it. They are loaded
// from one folder only, found from the running executable's own location (/proc/self/exe),
// never from the environment or the working directory.

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvo {

/// Where the executable that runs this process finds its modules: relativeModuleFolder
/// (fixed when the program is built) from the executable's folder; empty when the executable's
/// location cannot be read.
std::filesystem::path moduleFolder();

/// Makes `folder` the module folder instead of the executable's own, for programs that link
/// the engine but are not installed beside the modules (the tests and benchmarks of the build
/// tree). Call before the first module is opened.
void useModuleFolder(std::filesystem::path folder);

/// The file of module `name` ("image" gives kelvo-image.so in the module folder).
std::filesystem::path moduleFile(std::string_view name);

/// The address of `symbol` in module `name`, opened once for the whole process (safe from
/// any thread) and never closed. Throws ConvertError with a sentence that names the module's
/// file when it is missing, cannot be opened or lacks the symbol.
void* moduleSymbol(std::string_view name, const char* symbol);

/// The table `T` that module `name` exports under `symbol`.
template <typename T>
const T& moduleTable(std::string_view name, const char* symbol) {
    return *static_cast<const T*>(moduleSymbol(name, symbol));
}

}  // namespace kelvo

/// Marks the one table a module exports, so that the core finds it by name.
#define KELVO_MODULE_EXPORT extern "C" __attribute__((visibility("default")))
