// The choices of every kind of file and the extension synonyms.

#include <map>

#include "TextCase.h"
#include "engine/ConvertEngine.h"

namespace kelvo {

namespace {

// Formats are listed in the order options offers them. They must be in the spelling normalized
// returns ("jpg", not "jpeg"), or a file would be offered its own format. A kind without a row,
// such as unknown, gets no choices at all.
const std::map<FileKind, std::vector<std::string>> formatsOfKind = {
    {FileKind::image, {"png", "jpg", "heic", "tiff", "pdf"}},
    {FileKind::pdf, {"png", "jpg", "txt", "docx", "rtf"}},
    {FileKind::document, {"pdf", "docx", "rtf", "html", "txt"}},
    {FileKind::video, {"mp4", "mov", "gif", "m4a"}},
    {FileKind::audio, {"m4a", "wav", "aiff"}},
};

const ConvertOption compressAction{"compress", "Compress", "arrow.down.right.and.arrow.up.left", 1};

// Copies compressAction when it is initialised, so it has to stay below it; actionsOfKind copies
// this list in turn.
const std::vector<ConvertOption> imageActions = {
    compressAction,
    {"half", "Half size", "arrow.up.left.and.arrow.down.right", 1},
    {"rotate", "Rotate 90°", "rotate.right", 1},
    {"strip", "Strip metadata", "eye.slash", 1},
    {"ocr", "Extract text", "text.viewfinder", 1},
    {"qr", "Read QR code", "qrcode.viewfinder", 1},
};

const std::map<FileKind, std::vector<ConvertOption>> actionsOfKind = {
    {FileKind::image, imageActions},
    {FileKind::video, {compressAction}},
};

// Looked up once per extension, so a value must not be a key itself.
const std::map<std::string, std::string, std::less<>> synonyms = {
    {"jpeg", "jpg"}, {"tif", "tiff"},    {"heif", "heic"},
    {"htm", "html"}, {"markdown", "md"}, {"aif", "aiff"},
};

}  // namespace

// "JPEG" becomes "jpeg" and then "jpg"; "PNG" has no synonym and comes back as "png".
std::string ConvertEngine::normalized(std::string_view extension) {
    const std::string lower = lowerCased(std::string(extension));
    const auto synonym = synonyms.find(lower);
    return synonym == synonyms.end() ? lower : synonym->second;
}

// Formats come first, then actions. For an image named photo.JPEG, own is "jpg", which leaves png,
// heic, tiff and pdf, followed by the six image actions.
std::vector<ConvertOption> ConvertEngine::options(const std::filesystem::path& file) {
    const FileKind kind = fileKindOf(file);
    const auto formats = formatsOfKind.find(kind);
    if (formats == formatsOfKind.end()) {
        return {};
    }
    const std::string own = normalized(lowerExtension(file));
    std::vector<ConvertOption> offered;
    for (const std::string& format : formats->second) {
        if (format != own) {
            offered.push_back({format, upperCased(format), std::nullopt, 0});
        }
    }
    if (const auto actions = actionsOfKind.find(kind); actions != actionsOfKind.end()) {
        offered.insert(offered.end(), actions->second.begin(), actions->second.end());
    }
    return offered;
}

}  // namespace kelvo
