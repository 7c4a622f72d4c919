#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace kelvo {

/// The engine's one failure: a complete sentence shown to the user unchanged.
class ConvertError : public std::runtime_error {
  public:
    explicit ConvertError(const std::string& message) : std::runtime_error(message) {}

    std::string message() const { return what(); }

    bool operator==(const ConvertError& other) const { return message() == other.message(); }

    /// The system's own description of an error code, as a sentence ("No space left on device").
    static ConvertError fromSystem(std::error_code code);
    static ConvertError fromErrno(int error);
};

}  // namespace kelvo
