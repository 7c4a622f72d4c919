#pragma once

// What the command line prints besides conversions: the help, the version, the hint after a
// usage error, and the choices "--options" lists, in the user's language where the
// application's translations are loaded.

#include <string>
#include <vector>

#include "engine/ConvertEngine.h"

namespace kelvo {

inline constexpr const char* programName = "kelvo-convert";

/// Exit statuses: a conversion or a file failed, or the command line is wrong.
inline constexpr int failureStatus = 1;
inline constexpr int usageStatus = 2;

/// "--help": the usage, the modes, what each kind of file can become and the exit statuses.
std::string helpText(const std::vector<KindChoices>& kinds);

/// "--version": the name, the version and the licence.
std::string versionText();

/// The two lines a usage error prints on standard error: what is wrong, and where help is.
std::string usageErrorText(const Sentence& message);

/// "--options": one line per choice, its id and its label apart by a tab.
std::string optionLines(const std::vector<ConvertOption>& options);

}  // namespace kelvo
