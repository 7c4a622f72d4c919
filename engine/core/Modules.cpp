#include "Modules.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>

#include "ConvertError.h"

#ifndef KELVO_RELATIVE_MODULE_FOLDER
#error "KELVO_RELATIVE_MODULE_FOLDER names the module folder relative to the executable's"
#endif

namespace kelvo {

namespace {

constexpr const char* modulePrefix = "kelvo-";
constexpr const char* moduleSuffix = ".so";

struct ModuleTable {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
    /// Opened modules by name; a handle is kept until the process ends.
    std::map<std::string, void*, std::less<>> handles;
};

ModuleTable& modules() {
    static ModuleTable table;
    return table;
}

std::filesystem::path executableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

std::filesystem::path folderLocked(ModuleTable& table) {
    if (!table.folder) {
        const std::filesystem::path own = executableFolder();
        table.folder = own.empty() ? own : (own / KELVO_RELATIVE_MODULE_FOLDER).lexically_normal();
    }
    return *table.folder;
}

// dlopen's own text names the library that was missing or broken; the sentence names ours.
[[noreturn]] void failToLoad(const std::filesystem::path& file) {
    throw ConvertError("I couldn't load " + file.filename().string() +
                       ", a part of Kelvo Convert: reinstall Kelvo Convert");
}

}  // namespace

std::filesystem::path moduleFolder() {
    ModuleTable& table = modules();
    const std::lock_guard lock(table.mutex);
    return folderLocked(table);
}

void useModuleFolder(std::filesystem::path folder) {
    ModuleTable& table = modules();
    const std::lock_guard lock(table.mutex);
    table.folder = std::move(folder);
}

std::filesystem::path moduleFile(std::string_view name) {
    return moduleFolder() / (modulePrefix + std::string(name) + moduleSuffix);
}

void* moduleSymbol(std::string_view name, const char* symbol) {
    ModuleTable& table = modules();
    const std::lock_guard lock(table.mutex);
    const std::filesystem::path file =
        folderLocked(table) / (modulePrefix + std::string(name) + moduleSuffix);
    auto found = table.handles.find(name);
    if (found == table.handles.end()) {
        // An absolute path: dlopen searches no library path for it. A missing library fails
        // here; the module and our libraries are linked to be bound at once (-z now), so a
        // symbol they lack fails here too. The system's libraries behind them (libvips' hundred,
        // FFmpeg's) bind their own symbols when first called, as in any program: RTLD_NOW
        // would bind every one of them, most of a small run's time.
        void* handle =
            file.is_absolute() ? ::dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL) : nullptr;
        if (!handle) {
            failToLoad(file);
        }
        found = table.handles.emplace(std::string(name), handle).first;
    }
    void* address = ::dlsym(found->second, symbol);
    if (!address) {
        failToLoad(file);
    }
    return address;
}

}  // namespace kelvo
