#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "engine/ConvertEngine.h"

namespace kelvo {

/// The keys that move the wheel's highlight.
enum class WheelMove {
    clockwise,      ///< Right: the next option around the ring
    anticlockwise,  ///< Left: the option before, around the ring
    outward,        ///< Up: the outer ring's option nearest in angle
    inward,         ///< Down: the inner ring's option nearest in angle
    next,           ///< Tab: every option in order, formats then actions
    previous,       ///< Shift+Tab: the same order backwards
};

/// Where the highlight goes from `current` (an option id, or none) on the rings `formats`
/// (inner) and `actions` (outer). From no highlight every move starts at the first option of
/// its ring (or the last option, for `previous`); a move towards an empty ring stays put.
/// None only when there is no option at all.
std::optional<std::string> movedHighlight(const std::vector<ConvertOption>& formats,
                                          const std::vector<ConvertOption>& actions,
                                          const std::optional<std::string>& current,
                                          WheelMove move);

/// The next option after `current`, in Tab order and wrapping, whose label begins with
/// `letter` (case ignored); none when no label does.
std::optional<std::string> optionByLetter(const std::vector<ConvertOption>& formats,
                                          const std::vector<ConvertOption>& actions,
                                          const std::optional<std::string>& current,
                                          const QString& letter);

}  // namespace kelvo
