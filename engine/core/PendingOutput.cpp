#include "PendingOutput.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

#include "ConvertError.h"
#include "FileDescriptor.h"
#include "FileKind.h"
#include "Leftovers.h"
#include "OutputPlace.h"
#include "RunControl.h"

namespace kelvo {

namespace {

constexpr std::string_view temporaryPrefix = ".kelvo-";

// Moves `from` to `to` only when nothing is at `to`. Returns 0 or an errno value.
int moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                         bool isFolder) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    const int error = errno;
    if ((error != EINVAL && error != ENOSYS) || isFolder) {
        return error;
    }
    // File systems without RENAME_NOREPLACE: a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    return 0;
}

// The process's file-creation mask, read without setting it: umask() can only be read by
// changing it, which would race with threads creating files meanwhile.
mode_t creationMask() {
    static const mode_t mask = [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("Umask:", 0) == 0) {
                return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
            }
        }
        return static_cast<mode_t>(022);
    }();
    return mask;
}

}  // namespace

PendingOutput::PendingOutput(const std::filesystem::path& source, std::string_view extension,
                             std::string_view suffix)
    : shape_(Shape::file),
      sourceName_(source.filename().string()),
      folder_(outputFolderFor(source)),
      name_(baseName(source) + std::string(suffix)),
      extension_(extension) {
    createTemporary();
}

PendingOutput::PendingOutput(Shape shape, const std::filesystem::path& folder, std::string name,
                             std::string extension)
    : shape_(shape), folder_(folder), name_(std::move(name)), extension_(std::move(extension)) {
    createTemporary();
}

// Permissions are about the folder; everything else is told with the source's name, or
// named by the engine's last boundary when this output was not made from one file.
ConvertError PendingOutput::unwritable(int error) const {
    if (error == EROFS || error == EACCES || error == EPERM) {
        return ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I can't write in the folder %1"),
                            {folder_.filename().string()});
    }
    return sourceName_.empty() ? ConvertError::fromErrno(error)
                               : ConvertError::fromErrno(error, sourceName_);
}

void PendingOutput::createTemporary() {
    tidyBeforeWriting(folder_);
    // A signal that came between creating the temporary and registering it would leave it.
    const CleanupHold hold;
    // A short hidden name: the final name may be long, the temporary one must always fit.
    std::string pattern = (folder_ / temporaryPrefix).string() + "XXXXXX";
    const std::string ending = extension_.empty() ? "" : "." + extension_;
    pattern += ending;
    if (shape_ == Shape::folder) {
        char* made = ::mkdtemp(pattern.data());
        if (made == nullptr) {
            throw unwritable(errno);
        }
        ::chmod(made, 0777 & ~creationMask());
    } else {
        const FileDescriptor descriptor(
            ::mkstemps(pattern.data(), static_cast<int>(ending.size())));
        if (!descriptor) {
            throw unwritable(errno);
        }
        // Outputs get the ordinary permissions of a new file, not mkstemp's private ones.
        ::fchmod(descriptor.get(), 0666 & ~creationMask());
    }
    temporary_ = pattern;
    removedOnSignal_ = std::make_unique<TemporaryOnSignal>(temporary_);
}

PendingOutput::~PendingOutput() {
    if (!published_ && !temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporary_, ignored);
    }
    // Only now, so that a signal arriving meanwhile still finds the temporary to remove.
    removedOnSignal_.reset();
}

void PendingOutput::write(std::string_view bytes) {
    FileDescriptor descriptor = FileDescriptor::open(temporary_, O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (!descriptor) {
        throw unwritable(errno);
    }
    if (const int error = writeAndClose(std::move(descriptor), bytes, Sync::toDisk)) {
        throw unwritable(error);
    }
}

std::filesystem::path PendingOutput::publish() {
    const bool isFolder = shape_ == Shape::folder;
    if (!isFolder) {
        // Most writers do not sync: data still cached that the disk cannot take (a quota met
        // late, a network disk that filled up) is reported here, before the name is given.
        FileDescriptor written = FileDescriptor::open(temporary_, O_RDONLY | O_CLOEXEC);
        if (!written) {
            throw unwritable(errno);
        }
        const int syncError = ::fsync(written.get()) == 0 ? 0 : errno;
        const int closeError = written.close();
        if (syncError != 0 || closeError != 0) {
            throw unwritable(syncError != 0 ? syncError : closeError);
        }
    }
    // A cancelled run names nothing; in a batch, earlier files take their names first.
    RunControl& control = RunControl::current();
    control.throwIfCancelled();
    control.awaitPublishTurn();
    control.throwIfCancelled();
    // Start at the first name that looks free, then keep counting if someone beats us to it.
    int n = 1;
    while (somethingExistsAt(folder_ / numberedName(name_, n, extension_))) {
        ++n;
    }
    for (;; ++n) {
        std::filesystem::path candidate = folder_ / numberedName(name_, n, extension_);
        const int error = moveWithoutReplacing(temporary_, candidate, isFolder);
        if (error == 0) {
            published_ = true;
            removedOnSignal_.reset();
            return candidate;
        }
        if (error == ENAMETOOLONG) {
            throw ConvertError(
                QT_TRANSLATE_NOOP("Kelvo", "The name of the new file would be too long"));
        }
        if (error != EEXIST && error != ENOTEMPTY) {
            throw unwritable(error);
        }
    }
}

}  // namespace kelvo
