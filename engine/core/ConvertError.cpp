#include "ConvertError.h"

#include <cerrno>
#include <vector>

namespace kelvo {

namespace {

constexpr std::string_view unnamed = "this file";

// The sentence for a POSIX error value; anything without a sentence of its own says only
// that the conversion failed, since the system's wording means nothing to the user.
std::string sentenceFor(int error, const std::string& name) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "There is no room left on the disk for " + name;
        case EACCES:
        case EPERM:
            return "I don't have permission to convert " + name;
        case EROFS:
            return "The disk is read-only, so I couldn't convert " + name;
        case ENOENT:
        case ENOTDIR:
            return "I couldn't find " + name;
        case EISDIR:
            return "I can't convert a folder";
        case ENOMEM:
            return "There isn't enough memory to convert " + name;
        case EFBIG:
            return "The file made from " + name + " would be too large";
        case ENAMETOOLONG:
            return "The name of the new file would be too long";
        case EMFILE:
        case ENFILE:
            return "Too many files are open to convert " + name;
        case EIO:
            return "The disk failed while I was converting " + name;
        default:
            return "I couldn't convert " + name;
    }
}

// The POSIX value of a code, whatever its category; 0 when it has none.
int posixValueOf(std::error_code code) {
    if (code.category() == std::generic_category() || code.category() == std::system_category()) {
        return code.value();
    }
    return code.default_error_condition().category() == std::generic_category()
               ? code.default_error_condition().value()
               : 0;
}

// The error whose system text is exactly `message` ("No space left on device", as libraries
// pass on from strerror); 0 for every other message.
int errorWithText(const std::string& message) {
    constexpr int lastError = 134;
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all(lastError);
        for (int error = 1; error < lastError; ++error) {
            all[static_cast<size_t>(error)] = std::generic_category().message(error);
        }
        return all;
    }();
    for (int error = 1; error < lastError; ++error) {
        if (texts[static_cast<size_t>(error)] == message) {
            return error;
        }
    }
    return 0;
}

}  // namespace

ConvertError ConvertError::fromSystem(std::error_code code, std::string_view name) {
    return ConvertError(sentenceFor(posixValueOf(code), std::string(name)));
}

ConvertError ConvertError::fromErrno(int error, std::string_view name) {
    return fromSystem(std::error_code(error, std::generic_category()), name);
}

ConvertError ConvertError::fromSystem(std::error_code code) {
    ConvertError failure = fromSystem(code, unnamed);
    failure.unnamedSystemError_ = code;
    failure.unnamed_ = true;
    return failure;
}

ConvertError ConvertError::fromErrno(int error) {
    return fromSystem(std::error_code(error, std::generic_category()));
}

ConvertError ConvertError::namedFor(std::string_view name) const {
    if (unnamed_) {
        return fromSystem(unnamedSystemError_, name);
    }
    if (const int error = errorWithText(message())) {
        return fromErrno(error, name);
    }
    return *this;
}

ConvertError ConvertError::cancellation() {
    ConvertError failure("Cancelled");
    failure.cancellation_ = true;
    return failure;
}

ConvertError ConvertError::refusal(const std::string& message) {
    ConvertError failure(message);
    failure.refusal_ = true;
    return failure;
}

}  // namespace kelvo
