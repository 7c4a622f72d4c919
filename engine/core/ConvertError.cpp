/*
 * Turns system errors into sentences for the user and makes the errors that carry a mark, such as
 * cancellations and refusals. The fromErrno and fromSystem forms all end in one switch over POSIX
 * values. Where the file's name is not known yet, the sentence speaks of "this file" and the code
 * is kept, so that namedFor can build the sentence again once a caller such as runHere has the
 * name.
 */
#include "ConvertError.h"

#include <QtGlobal>
#include <cerrno>
#include <vector>

namespace kelvo {

namespace {

constexpr std::string_view unnamed = "this file";

// The sentence for a POSIX error value; anything without a sentence of its own says only
// that the conversion failed, since the system's wording means nothing to the user.
Sentence sentenceFor(int error, const std::string& name) {
    const auto about = [&name](const char* pattern) { return Sentence(pattern, {name}); };
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return about(QT_TRANSLATE_NOOP("Kelvo", "There is no room left on the disk for %1"));
        case EACCES:
        case EPERM:
            return about(QT_TRANSLATE_NOOP("Kelvo", "I don't have permission to convert %1"));
        case EROFS:
            return about(
                QT_TRANSLATE_NOOP("Kelvo", "The disk is read-only, so I couldn't convert %1"));
        case ENOENT:
        case ENOTDIR:
            return about(QT_TRANSLATE_NOOP("Kelvo", "I couldn't find %1"));
        case EISDIR:
            // Built without the name, since this sentence has no %1 to fill.
            return Sentence(QT_TRANSLATE_NOOP("Kelvo", "I can't convert a folder"));
        case ENOMEM:
            return about(QT_TRANSLATE_NOOP("Kelvo", "There isn't enough memory to convert %1"));
        case EFBIG:
            return about(QT_TRANSLATE_NOOP("Kelvo", "The file made from %1 would be too large"));
        case ENAMETOOLONG:
            return Sentence(
                QT_TRANSLATE_NOOP("Kelvo", "The name of the new file would be too long"));
        case EMFILE:
        case ENFILE:
            return about(QT_TRANSLATE_NOOP("Kelvo", "Too many files are open to convert %1"));
        case EIO:
            return about(QT_TRANSLATE_NOOP("Kelvo", "The disk failed while I was converting %1"));
        default:
            // Also takes the 0 that posixValueOf gives for a code without a POSIX meaning.
            return about(QT_TRANSLATE_NOOP("Kelvo", "I couldn't convert %1"));
    }
}

// The POSIX value of a code, whatever its category; 0 when it has none.
int posixValueOf(std::error_code code) {
    // On Linux both categories hold errno values, so the number can be used as it is.
    if (code.category() == std::generic_category() || code.category() == std::system_category()) {
        return code.value();
    }
    // Other categories may map their codes to a generic condition. One that does not, such as
    // std::io_errc::stream, keeps its own category and gives 0, so its number is never mistaken
    // for an errno value.
    return code.default_error_condition().category() == std::generic_category()
               ? code.default_error_condition().value()
               : 0;
}

// The error whose system text is exactly `message` ("No space left on device", as libraries
// pass on from strerror); 0 for every other message.
int errorWithText(const std::string& message) {
    constexpr int lastError = 134;
    // Filled once, on the first call, and indexed by error value. Slot 0 stays empty and the
    // search starts at 1, which leaves 0 free to mean no match.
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
    // Both fields are set together: namedFor reads the code only when the flag is set.
    failure.unnamedSystemError_ = code;
    failure.unnamed_ = true;
    return failure;
}

ConvertError ConvertError::fromErrno(int error) {
    return fromSystem(std::error_code(error, std::generic_category()));
}

ConvertError ConvertError::namedFor(std::string_view name) const {
    // The kept code is exact, so it goes before any guess from the text. The new error comes from
    // the form that takes a name, which does not set unnamed_.
    if (unnamed_) {
        return fromSystem(unnamedSystemError_, name);
    }
    // Catches system wording that a library passed on as its message: "No space left on device"
    // gives ENOSPC, and for song.wav the sentence becomes "There is no room left on the disk for
    // song.wav".
    if (const int error = errorWithText(message())) {
        return fromErrno(error, name);
    }
    // The message is no bare system text, so it stays as it was written.
    return *this;
}

ConvertError ConvertError::cancellation() {
    ConvertError failure("Cancelled");
    // Lets callers tell a cancel from a failure: the sound converter passes it on unchanged
    // instead of replacing it with its own sentence.
    failure.cancellation_ = true;
    return failure;
}

ConvertError ConvertError::refusal(const std::string& message) {
    ConvertError failure(message);
    failure.refusal_ = true;
    return failure;
}

// The same mark for a sentence whose pattern still has arguments to fill in.
ConvertError ConvertError::refusal(const Sentence& sentence) {
    ConvertError failure(sentence);
    failure.refusal_ = true;
    return failure;
}

}  // namespace kelvo
