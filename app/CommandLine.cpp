/*
 * Turns the argument list into one Command in a single pass from left to right. Switches set the
 * mode, everything else is collected as an operand, and the operands are matched with the mode
 * only after the loop. The first thing that settles the answer returns at once, so an error
 * further left wins over a later "--help". Nothing is printed or run here: errors come back as
 * values too.
 */
#include "CommandLine.h"

#include <QtGlobal>
#include <cstddef>
#include <optional>
#include <string_view>

#include "OpenArguments.h"

namespace kelvo {

namespace {

constexpr std::string_view endOfOptions = "--";

// The mode the arguments asked for so far, by the switch that asked.
struct Mode {
    std::string_view name;
    Command command;
};

UsageError twoModes(std::string_view first, std::string_view second) {
    return {Sentence(QT_TRANSLATE_NOOP("Kelvo", "%1 and %2 can't be used together"),
                     {std::string(first), std::string(second)})};
}

UsageError unexpected(const std::string& argument) {
    return {Sentence(QT_TRANSLATE_NOOP("Kelvo", "unexpected argument '%1'"), {argument})};
}

}  // namespace

Command parseCommandLine(const std::vector<std::string>& arguments) {
    std::optional<Mode> mode;
    std::vector<std::string> operands;
    bool onlyOperands = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is an operand. After "--" so is everything else: "--options -- -a.png" lists
        // the file "-a.png".
        if (onlyOperands || argument == "-" || !argument.starts_with('-')) {
            operands.push_back(argument);
            continue;
        }
        if (argument == endOfOptions) {
            onlyOperands = true;
        } else if (argument == "--help" || argument == "-h") {
            return ShowHelp{};
        } else if (argument == "--version") {
            return ShowVersion{};
        } else if (argument == testModeSwitch || argument == optionsSwitch ||
                   argument == openSwitch) {
            // The same switch given twice is refused as well.
            if (mode) {
                return twoModes(mode->name, argument);
            }
            if (argument == openSwitch) {
                // File managers' actions put their selection after it, names beginning with a
                // dash included: everything after it is a file.
                if (!operands.empty()) {
                    return unexpected(operands.front());
                }
                std::vector<std::string> files(
                    arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
                // Only the first "--" is dropped; a second one stays as a file name.
                if (!files.empty() && files.front() == endOfOptions) {
                    files.erase(files.begin());
                }
                return OpenFiles{std::move(files)};
            }
            if (argument == testModeSwitch) {
                // "--convert-test a.png" has 3 arguments with the switch at 1, and 1 + 2 >= 3, so
                // the option is missing.
                if (i + 2 >= arguments.size()) {
                    return UsageError{
                        Sentence(QT_TRANSLATE_NOOP("Kelvo", "%1 needs a file and an option"),
                                 {testModeSwitch})};
                }
                mode = Mode{testModeSwitch, TestRequest{arguments[i + 1], arguments[i + 2]}};
                // Steps over both values, so that a file named "--help" is not read as a switch.
                i += 2;
            } else {
                mode = Mode{optionsSwitch, ListOptions{}};
            }
        } else {
            return UsageError{
                Sentence(QT_TRANSLATE_NOOP("Kelvo", "unknown option '%1'"), {argument})};
        }
    }
    if (!mode) {
        if (!operands.empty()) {
            return unexpected(operands.front());
        }
        return StartTray{};
    }
    // Points into the mode's own command, so the files moved in here are part of what is returned.
    if (auto* listing = std::get_if<ListOptions>(&mode->command)) {
        if (operands.empty()) {
            return UsageError{Sentence(QT_TRANSLATE_NOOP("Kelvo", "%1 needs at least one file"),
                                       {optionsSwitch})};
        }
        listing->files = std::move(operands);
        return mode->command;
    }
    // Test mode took its two values in the loop, so an operand left over is one too many.
    if (!operands.empty()) {
        return unexpected(operands.front());
    }
    return mode->command;
}

}  // namespace kelvo
