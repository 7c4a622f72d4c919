#pragma once

#include <QtGlobal>

#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Sentence.h"

namespace kelvo {

/// The sentence of a conversion that ran out of memory (an allocation refused under the
/// process's address-space or control-group limit, or a library's own allocation failing).
inline constexpr const char* notEnoughMemory =
    QT_TRANSLATE_NOOP("Kelvo", "Not enough memory for this file");

/// The engine's one failure: a complete sentence shown to the user unchanged, in the user's
/// language where it is shown (translatedMessage).
class ConvertError : public std::runtime_error {
  public:
    explicit ConvertError(const std::string& message)
        : std::runtime_error(message), sentence_(message) {}
    /// A sentence built around names or ids: `pattern` with %1, %2, … for `arguments`
    /// ("I couldn't open %1", {"photo.jpg"}).
    ConvertError(const char* pattern, std::vector<std::string> arguments)
        : ConvertError(Sentence(pattern, std::move(arguments))) {}
    explicit ConvertError(const Sentence& sentence)
        : std::runtime_error(sentence.english()), sentence_(sentence) {}

    /// The sentence in English.
    std::string message() const { return what(); }
    /// The sentence in the user's language, as the test mode, the wheel and the toasts show it.
    std::string translatedMessage() const { return sentence_.translated(); }
    const Sentence& sentence() const { return sentence_; }

    bool operator==(const ConvertError& other) const { return message() == other.message(); }

    /// The user's sentence for a system error met while converting the file called `name`
    /// ("There is no room left on the disk for NAME"); never the system's own text.
    static ConvertError fromSystem(std::error_code code, std::string_view name);
    static ConvertError fromErrno(int error, std::string_view name);

    /// The same sentences where the file's name is not at hand: they speak of "this file"
    /// until namedFor gives them the name, as the engine's last boundary does.
    static ConvertError fromSystem(std::error_code code);
    static ConvertError fromErrno(int error);

    /// This failure with `name` in place of "this file" when it came from a system error
    /// without a name, or as a sentence when its message is only a system error's own text
    /// (passed on by a library); otherwise this failure unchanged.
    ConvertError namedFor(std::string_view name) const;

    /// The failure of a conversion the user cancelled ("Cancelled"); callers tell it apart
    /// by isCancellation and say what was done instead.
    static ConvertError cancellation();
    bool isCancellation() const { return cancellation_; }

    /// A converter's refusal of an option id it does not take ("I can't write PNG files"), so
    /// that the command line can name the ones the file does take.
    static ConvertError refusal(const std::string& message);
    static ConvertError refusal(const Sentence& sentence);
    static ConvertError refusal(const char* pattern, std::vector<std::string> arguments) {
        return refusal(Sentence(pattern, std::move(arguments)));
    }
    bool isRefusal() const { return refusal_; }

  private:
    Sentence sentence_;
    std::error_code unnamedSystemError_;
    bool unnamed_ = false;
    bool cancellation_ = false;
    bool refusal_ = false;
};

}  // namespace kelvo
