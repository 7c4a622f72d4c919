#pragma once

#include <QtGlobal>
#include <optional>
#include <string>

namespace kelvo {

/// One choice of the wheel: an output format (ring 0) or an action (ring 1).
struct ConvertOption {
    std::string id;                     ///< passed to run: a lower-case extension or an action word
    std::string label;                  ///< what the wheel shows
    std::optional<std::string> symbol;  ///< symbol name, actions only
    int ring = 0;

    bool operator==(const ConvertOption&) const = default;
};

/// Makes a file smaller at a lower quality; offered for images and videos.
inline const ConvertOption compressAction{"compress", QT_TRANSLATE_NOOP("Kelvo", "Compress"),
                                          "arrow.down.right.and.arrow.up.left", 1};

}  // namespace kelvo
