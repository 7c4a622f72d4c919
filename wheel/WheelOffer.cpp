#include "WheelOffer.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "platform/DesktopWords.h"

namespace kelvo {

namespace {

const char* const nothingToConvertTo = QT_TRANSLATE_NOOP("Kelvo", "Nothing to convert these to");

// A regular file, a link judged by its target: a FIFO, a device or a socket is never read.
bool isExistingFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

/// The options of `first` that every file is offered equally, in the first file's order.
std::vector<ConvertOption> commonOptions(const std::vector<std::filesystem::path>& files) {
    std::vector<ConvertOption> common = ConvertEngine::options(files.front());
    for (std::size_t i = 1; i < files.size(); ++i) {
        const std::vector<ConvertOption> offered = ConvertEngine::options(files[i]);
        std::erase_if(common, [&](const ConvertOption& option) {
            return std::find(offered.begin(), offered.end(), option) == offered.end();
        });
    }
    return common;
}

}  // namespace

std::variant<WheelOffer, QString> offerFor(const std::vector<std::filesystem::path>& paths) {
    WheelOffer offer;
    // A path given many times counts once, where it first came.
    std::unordered_set<std::string> seen;
    for (const std::filesystem::path& path : paths) {
        if (seen.insert(path.lexically_normal().string()).second && isExistingFile(path)) {
            offer.files.push_back(path);
        }
    }
    if (offer.files.empty()) {
        return QString(DesktopWords::selectFileFirst);
    }
    const std::filesystem::path first = offer.files.front();
    const FileKind kind = fileKindOf(first);
    if (kind == FileKind::unknown) {
        const std::string extension = first.extension().string();
        return QCoreApplication::translate("Kelvo", "I can't convert .%1 files yet")
            .arg(QString::fromStdString(extension.empty() ? "" : extension.substr(1)));
    }
    const auto kept = static_cast<int>(offer.files.size());
    std::erase_if(offer.files, [kind](const auto& file) { return fileKindOf(file) != kind; });
    offer.leftOut = kept - static_cast<int>(offer.files.size());
    offer.options =
        offer.files.size() == 1 ? ConvertEngine::options(first) : commonOptions(offer.files);
    if (offer.options.empty()) {
        return QString(nothingToConvertTo);
    }
    return offer;
}

}  // namespace kelvo
