/*
 * Builds the readable text from a stored pattern in two steps: the count replaces %n first, then
 * filledIn puts in the numbered arguments.
 */
#include "Sentence.h"

#include <QCoreApplication>
#include <QString>

namespace kelvo {

namespace {

constexpr const char* context = "Kelvo";

}  // namespace

Sentence Sentence::counted(const char* pattern, long long count,
                           std::vector<std::string> arguments) {
    Sentence sentence(pattern, std::move(arguments));
    sentence.count_ = count;
    return sentence;
}

std::string filledIn(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With one argument, %1 gives index 0 and is replaced, while %2 gives index 1 and is
            // copied unchanged. Only one digit is read, so %12 means %1 followed by "2".
            if (index < arguments.size()) {
                text += arguments[index];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string Sentence::english() const {
    std::string pattern = pattern_;
    if (count_) {
        const std::string number = std::to_string(*count_);
        // The count goes in before the arguments, so a "%n" inside a file name is left alone.
        for (std::size_t at = pattern.find("%n"); at != std::string::npos;
             at = pattern.find("%n", at + number.size())) {
            pattern.replace(at, 2, number);
        }
    }
    return filledIn(pattern, arguments_);
}

std::string Sentence::translated() const {
    // translate puts the count in place of %n and picks the plural form it needs.
    const QString text = QCoreApplication::translate(context, pattern_.c_str(), nullptr,
                                                     count_ ? static_cast<int>(*count_) : -1);
    // Arguments go in only after the lookup, because translations are keyed by the unfilled
    // pattern.
    return filledIn(text.toStdString(), arguments_);
}

}  // namespace kelvo
