#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelvo {

/// A sentence the user reads, kept in English as it is marked for translation
/// (QT_TRANSLATE_NOOP("Kelvo", …), or QT_TRANSLATE_N_NOOP where it shows a count): %1, %2, …
/// stand for the names and ids it is built around, %n for its count. It is filled in English
/// or, where it is shown, in the user's language, so that a translation never joins halves.
class Sentence {
  public:
    /// A sentence with nothing to fill in (or already filled: it is then looked up as it is).
    explicit Sentence(std::string english) : pattern_(std::move(english)) {}
    Sentence(const char* pattern, std::vector<std::string> arguments)
        : pattern_(pattern), arguments_(std::move(arguments)) {}

    /// A sentence about `count` things, with its plural forms in each language.
    static Sentence counted(const char* pattern, long long count,
                            std::vector<std::string> arguments = {});

    const std::string& pattern() const { return pattern_; }
    const std::vector<std::string>& arguments() const { return arguments_; }
    std::optional<long long> count() const { return count_; }

    /// The sentence in English, filled in.
    std::string english() const;

    /// The sentence in the user's language where a translation of it is loaded (in the
    /// translation context "Kelvo"), filled in; else english().
    std::string translated() const;

    bool operator==(const Sentence& other) const = default;

  private:
    std::string pattern_;
    std::vector<std::string> arguments_;
    std::optional<long long> count_;
};

/// `pattern` with %1 … %9 replaced by `arguments` in one pass, so that an argument holding "%2"
/// stays as it is; a marker without an argument stays too.
std::string filledIn(const std::string& pattern, const std::vector<std::string>& arguments);

}  // namespace kelvo
