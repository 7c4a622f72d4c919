/*
 * Works out which option the highlight moves to for a direction key, a Tab step or a typed letter.
 * The functions keep no state: they take both rings and the current id and return the new id,
 * leaving it to the caller to apply it. The current id is first turned into a ring and index; from
 * there a move goes around that ring, across to the other by angle, or along the joined Tab order.
 */
#include "WheelKeys.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "WheelLayout.h"

namespace kelvo {

namespace {

/// Where an option sits: its ring and its index in that ring.
struct Place {
    int ring = 0;
    int index = 0;
};

// No id and an id found in neither ring both give none, so a highlight whose option has gone is
// treated as no highlight. The inner ring is searched first and wins if an id occurs in both.
std::optional<Place> placeOf(const std::vector<ConvertOption>& formats,
                             const std::vector<ConvertOption>& actions,
                             const std::optional<std::string>& id) {
    if (!id) {
        return std::nullopt;
    }
    for (int ring = 0; ring < 2; ++ring) {
        const std::vector<ConvertOption>& options = ring == 0 ? formats : actions;
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i].id == *id) {
                return Place{ring, static_cast<int>(i)};
            }
        }
    }
    return std::nullopt;
}

/// Every option in Tab order: the inner ring, then the outer ring.
std::vector<ConvertOption> tabOrder(const std::vector<ConvertOption>& formats,
                                    const std::vector<ConvertOption>& actions) {
    std::vector<ConvertOption> all = formats;
    all.insert(all.end(), actions.begin(), actions.end());
    return all;
}

/// The angle between two directions, 0 to 180 degrees.
double angleBetween(double a, double b) {
    const double turn = std::fmod(std::abs(a - b), 360.0);
    // Takes the shorter way round: 260 and -90 differ by 350, which gives 10 degrees.
    return std::min(turn, 360 - turn);
}

/// The option of `to` nearest in angle to option `index` of a ring of `count`; the earlier one
/// on a tie.
int nearestInRing(int index, int count, const std::vector<ConvertOption>& to) {
    const double angle = WheelLayout::centreAngle(index, count);
    const int size = static_cast<int>(to.size());
    int best = 0;
    for (int i = 1; i < size; ++i) {
        // The strict comparison keeps the earlier option on a tie. Option 1 of 4 points at 0
        // degrees; in a ring of 6, options 1 (-30) and 2 (30) are equally near, and 1 is returned.
        if (angleBetween(WheelLayout::centreAngle(i, size), angle) <
            angleBetween(WheelLayout::centreAngle(best, size), angle)) {
            best = i;
        }
    }
    return best;
}

}  // namespace

std::optional<std::string> movedHighlight(const std::vector<ConvertOption>& formats,
                                          const std::vector<ConvertOption>& actions,
                                          const std::optional<std::string>& current,
                                          WheelMove move) {
    const std::vector<ConvertOption> all = tabOrder(formats, actions);
    if (all.empty()) {
        return std::nullopt;
    }
    const std::optional<Place> place = placeOf(formats, actions, current);
    if (!place) {
        if (move == WheelMove::previous) {
            return all.back().id;
        }
        // The chosen ring cannot be empty: at least one option exists, outward falls back to the
        // formats when there are no actions, and the other moves fall back to the actions when
        // there are no formats.
        const bool outer = move == WheelMove::outward ? !actions.empty() : formats.empty();
        return (outer ? actions : formats).front().id;
    }
    const std::vector<ConvertOption>& ring = place->ring == 0 ? formats : actions;
    const int size = static_cast<int>(ring.size());
    switch (move) {
        case WheelMove::clockwise:
            return ring[static_cast<std::size_t>((place->index + 1) % size)].id;
        case WheelMove::anticlockwise:
            // Adding size - 1 instead of subtracting 1 keeps the dividend from going negative:
            // from index 0 of 5 this gives 4.
            return ring[static_cast<std::size_t>((place->index + size - 1) % size)].id;
        case WheelMove::outward:
        case WheelMove::inward: {
            const std::vector<ConvertOption>& other = place->ring == 0 ? actions : formats;
            // True for outward from the inner ring and inward from the outer one; the opposite
            // moves leave the highlight where it is.
            const bool towardsOther = (move == WheelMove::outward) == (place->ring == 0);
            if (!towardsOther || other.empty()) {
                return current;
            }
            return other[static_cast<std::size_t>(nearestInRing(place->index, size, other))].id;
        }
        case WheelMove::next:
        case WheelMove::previous: {
            const int count = static_cast<int>(all.size());
            const int at =
                place->ring == 0 ? place->index : static_cast<int>(formats.size()) + place->index;
            // A step back is written as count - 1 steps forward. With 5 formats and 3 actions, the
            // first action is at 5, and `previous` gives (5 + 7) % 8 = 4, the last format.
            const int step = move == WheelMove::next ? 1 : count - 1;
            return all[static_cast<std::size_t>((at + step) % count)].id;
        }
    }
    return current;
}

std::optional<std::string> optionByLetter(const std::vector<ConvertOption>& formats,
                                          const std::vector<ConvertOption>& actions,
                                          const std::optional<std::string>& current,
                                          const QString& letter) {
    // Keys that yield no text, a space or punctuation never select an option.
    if (letter.isEmpty() || !letter.front().isLetterOrNumber()) {
        return std::nullopt;
    }
    const std::vector<ConvertOption> all = tabOrder(formats, actions);
    const int count = static_cast<int>(all.size());
    int start = 0;
    if (const std::optional<Place> place = placeOf(formats, actions, current)) {
        // Starting one past the highlight makes a repeated letter cycle through the matching
        // labels.
        start =
            (place->ring == 0 ? place->index : static_cast<int>(formats.size()) + place->index) + 1;
    }
    const QString wanted = letter.left(1).toCaseFolded();
    // All `count` positions are tried and the current option comes last, so it is returned again
    // when it is the only match. With no options the loop does not run, and the modulo by zero is
    // never reached.
    for (int step = 0; step < count; ++step) {
        const ConvertOption& option = all[static_cast<std::size_t>((start + step) % count)];
        if (QString::fromStdString(option.label).left(1).toCaseFolded() == wanted) {
            return option.id;
        }
    }
    return std::nullopt;
}

}  // namespace kelvo
