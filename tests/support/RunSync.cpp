/*
 * Turns the callback of ConvertEngine::run into a blocking call by running a local event loop, and
 * unpacks the result. A ConvertResult is a variant that can hold a ConvertError or a
 * ConvertOutcome, which is itself a variant that can hold MadeFiles.
 */
#include "RunSync.h"

#include <QEventLoop>
#include <QMetaObject>
#include <memory>
#include <optional>

namespace kelvo::test {

ConvertResult runAndWait(const std::string& optionId, const std::filesystem::path& file) {
    QEventLoop loop;
    // Lives on this stack frame, like the loop, and the callback refers to both, so this function
    // must not return before the callback has run.
    std::optional<ConvertResult> result;
    // The quit is queued, so it is seen even when the conversion ends before exec starts.
    ConvertEngine::run(optionId, file, [&](ConvertResult value) {
        result = std::move(value);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    return std::move(*result);
}

std::string failureOf(const ConvertResult& result) {
    const auto* failure = std::get_if<ConvertError>(&result);
    return failure == nullptr ? std::string() : failure->message();
}

std::vector<std::filesystem::path> filesOf(const ConvertResult& result) {
    const auto* outcome = std::get_if<ConvertOutcome>(&result);
    if (outcome == nullptr) {
        return {};
    }
    const auto* made = std::get_if<MadeFiles>(outcome);
    return made == nullptr ? std::vector<std::filesystem::path>{} : made->files;
}

}  // namespace kelvo::test
