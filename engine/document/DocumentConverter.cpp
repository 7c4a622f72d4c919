#include "DocumentConverter.h"

#include "DocumentReaders.h"
#include "DocumentWriters.h"
#include "engine/core/ConvertError.h"
#include "engine/core/PendingOutput.h"
#include "engine/core/RunControl.h"
#include "engine/document/model/DocumentMessages.h"
#include "engine/document/model/ResourceLimitedDocument.h"

namespace kelvo {

namespace {

enum class Writer { plainText, rich, pdf };

struct Target {
    const char* id;
    Writer writer;
};

const Target targets[] = {
    {"txt", Writer::plainText}, {"docx", Writer::rich}, {"rtf", Writer::rich},
    {"html", Writer::rich},     {"pdf", Writer::pdf},
};

constexpr double readShare = 0.5;

const Target* targetOf(const std::string& optionId) {
    for (const Target& target : targets) {
        if (optionId == target.id) {
            return &target;
        }
    }
    return nullptr;
}

}  // namespace

ConvertOutcome ConvertEngine::document(const std::string& optionId,
                                       const std::filesystem::path& file) {
    RunControl& control = RunControl::current();
    ResourceLimitedDocument text;
    text.allowFilesIn(std::filesystem::absolute(file).parent_path());
    readStyledText(file, text);
    text.removeMissingPictures();
    // Coarse progress: reading is about half of the work, writing the rest.
    control.throwIfCancelled();
    control.report(readShare);
    if (text.isEmpty()) {
        throw ConvertError(DocumentMessages::empty);
    }
    const Target* target = targetOf(optionId);
    if (!target) {
        throw ConvertError(DocumentMessages::cannotTurnInto(optionId));
    }
    PendingOutput output(file, optionId);
    switch (target->writer) {
        case Writer::plainText:
            output.write(plainTextOf(text));
            break;
        case Writer::rich:
            writeRich(text, output.temporaryPath(), optionId);
            break;
        case Writer::pdf:
            printPDF(text, output.temporaryPath());
            break;
    }
    return MadeFiles{{output.publish()}};
}

}  // namespace kelvo
