// Any bytes as a media file: probed against the lists of movie and sound containers, opened
// when allowed, and checked as a written output of each container we write.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/media/MediaFormats.h"

namespace {

// The bytes in an anonymous memory file, read by FFmpeg through its path under /proc.
class MemoryFile {
  public:
    MemoryFile(const uint8_t* data, size_t size) : descriptor_(::memfd_create("media", 0)) {
        size_t done = 0;
        while (descriptor_ >= 0 && done < size) {
            const ssize_t written = ::write(descriptor_, data + done, size - done);
            if (written <= 0) {
                break;
            }
            done += static_cast<size_t>(written);
        }
    }
    ~MemoryFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool usable() const { return descriptor_ >= 0; }
    std::string path() const { return "/proc/self/fd/" + std::to_string(descriptor_); }

  private:
    int descriptor_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MemoryFile file(data, size);
    if (!file.usable()) {
        return 0;
    }
    for (const char* list : {kelvo::av::movieFormats, kelvo::av::soundFormats}) {
        const kelvo::av::ProbedFormat probed = kelvo::av::probeFormat(file.path(), list);
        if (probed.allowed) {
            kelvo::av::openProbed(file.path(), *probed.format, list);
        }
    }
    for (const char* written : {"mov", "wav", "aiff"}) {
        kelvo::av::writtenMediaReadable(file.path(), written);
    }
    return 0;
}
