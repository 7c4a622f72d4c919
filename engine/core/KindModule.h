#pragma once

// What a kind's module hands the core: the functions that convert its files and picture them.
// The module exports one table of this type under kindModuleSymbol; the core opens the module
// the first time a run needs the kind (engine/core/Modules.h).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "BoundedReader.h"
#include "ConvertOutcome.h"
#include "Modules.h"
#include "Thumbnail.h"

class QCoreApplication;

namespace kelvo {

struct KindConverters {
    /// Converts one file with the option id, on the calling thread; throws ConvertError.
    ConvertOutcome (*convert)(const std::string& optionId, const std::filesystem::path& file);
    /// A picture of `file` read from `reader`, at most `pixels` on its longer side; none when
    /// the file gives none. Null for a kind pictured by its icon alone.
    std::optional<Thumbnail> (*thumbnail)(BoundedReader& reader, const std::filesystem::path& file,
                                          int pixels);
    /// The Qt application object a process that converts only this kind makes before it
    /// converts (a QGuiApplication for kinds that lay out or draw text). Null where a
    /// QCoreApplication serves.
    std::unique_ptr<QCoreApplication> (*application)(int& argc, char** argv);
};

/// The name under which a kind's module exports its KindConverters.
inline constexpr const char* kindModuleSymbol = "kelvo_kind_converters";

}  // namespace kelvo
