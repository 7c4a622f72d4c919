// run: classify the file and hand it to the converter of its kind, on the calling thread.

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRunnable>
#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <new>

#include "ConvertEngine.h"
#include "Kinds.h"
#include "engine/core/IdleRelease.h"

namespace kelvo {

namespace {

const char* const folderRefusal = QT_TRANSLATE_NOOP("Kelvo", "I can't convert a folder");

std::string displayName(const std::filesystem::path& file) {
    const std::filesystem::path whole = file.has_filename() ? file : file.parent_path();
    return whole.filename().string();
}

// Refuses what no converter can read, in the user's words, before anything is started.
void checkReadable(const std::filesystem::path& file, const KindEntry& kind) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't find %1"),
                               {displayName(file)});
        }
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't open %1"), {displayName(file)});
    }
    // Bundles are folders; every other input is a plain file.
    const bool bundle = std::ranges::find(kind.bundles, lowerExtension(file)) != kind.bundles.end();
    if (S_ISDIR(info.st_mode) && !bundle) {
        throw ConvertError(folderRefusal);
    }
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't open %1"), {displayName(file)});
    }
    if (::access(file.c_str(), R_OK) != 0) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't open %1"), {displayName(file)});
    }
}

// The kind of a file that a converter may try, or the sentence that refuses it at once: no
// converter is loaded for a file that none can read.
const KindEntry& kindToConvert(const std::filesystem::path& file) {
    const KindEntry* kind = kindEntryOf(file);
    if (!kind) {
        std::error_code error;
        if (std::filesystem::is_directory(file, error)) {
            throw ConvertError(folderRefusal);
        }
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I can't convert this kind of file yet"));
    }
    checkReadable(file, *kind);
    return *kind;
}

// Every converter runs on the thread that calls it; documents too, since Qt's text layout,
// QTextDocument and QPdfWriter work off the GUI thread (they paint onto QImage, never QPixmap).
ConvertOutcome dispatch(const std::string& optionId, const std::filesystem::path& file) {
    return convertersOf(kindToConvert(file)).convert(optionId, file);
}

// How long no conversion runs before the memory they left free goes back to the system: a
// batch's files follow each other closer than that.
constexpr std::chrono::seconds quietBeforeRelease{2};

// glibc keeps what a process frees for its next allocations, in an arena for each thread that
// allocated: after a batch, the pixel buffers of its conversions on every pool thread.
IdleRelease& idleRelease() {
    static IdleRelease idle(quietBeforeRelease, [] { ::malloc_trim(0); });
    return idle;
}

}  // namespace

ConvertResult ConvertEngine::runHere(const std::string& optionId, const std::filesystem::path& file,
                                     RunControl* control) {
    // No library exception leaves the engine: each becomes a sentence here at the latest,
    // and a system error met where the file's name was not at hand gets it here.
    const std::string name = displayName(file);
    RunControl& followed = control ? *control : RunControl::current();
    const RunControl::Scope scope(followed);
    const IdleRelease::Running running(idleRelease());
    try {
        followed.throwIfCancelled();
        ConvertOutcome outcome = dispatch(optionId, file);
        followed.report(1);
        return outcome;
    } catch (const ConvertError& failure) {
        return failure.namedFor(name);
    } catch (const std::system_error& failure) {
        return ConvertError::fromSystem(failure.code(), name);
    } catch (const std::bad_alloc&) {
        return ConvertError(notEnoughMemory);
    } catch (...) {
        return ConvertError(QT_TRANSLATE_NOOP("Kelvo", "The conversion failed"));
    }
}

std::optional<ConvertError> ConvertEngine::refusalOf(const std::filesystem::path& file) {
    try {
        kindToConvert(file);
        return std::nullopt;
    } catch (const ConvertError& refusal) {
        return refusal.namedFor(displayName(file));
    }
}

std::unique_ptr<QCoreApplication> ConvertEngine::applicationFor(const std::filesystem::path& file,
                                                                int& argc, char** argv) {
    if (const KindEntry* kind = kindEntryOf(file)) {
        if (const auto application = convertersOf(*kind).application) {
            return application(argc, argv);
        }
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

void ConvertEngine::run(std::string optionId, std::filesystem::path file,
                        std::function<void(ConvertResult)> done,
                        std::shared_ptr<RunControl> control) {
    QThreadPool::globalInstance()->start(
        [optionId = std::move(optionId), file = std::move(file), done = std::move(done),
         control = std::move(control)] { done(runHere(optionId, file, control.get())); });
}

}  // namespace kelvo
