#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "ConvertError.h"
#include "SignalCleanup.h"

namespace kelvo {

/// One new output being written. The writer fills a hidden temporary file (or folder) in the
/// output folder; publish() then moves it to the first free numbered name without ever
/// replacing what is there, even if another program took the chosen name meanwhile.
/// Whatever was not published is removed when the object goes away, so a failed conversion
/// leaves nothing behind; a terminating signal removes it too.
class PendingOutput {
  public:
    enum class Shape { file, folder };

    /// An output of `source` named base name + suffix + "." + extension, in outputFolderFor.
    PendingOutput(const std::filesystem::path& source, std::string_view extension,
                  std::string_view suffix = {});

    /// An output named `name` (numbered when taken) in `folder`; extension empty for folders.
    PendingOutput(Shape shape, const std::filesystem::path& folder, std::string name,
                  std::string extension);

    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;
    ~PendingOutput();

    /// Where the writer writes. It already exists (an empty file or folder) and is ours alone;
    /// its name ends with the output's extension so that tools that go by the name pick the
    /// right format.
    const std::filesystem::path& temporaryPath() const { return temporary_; }

    /// Writes `bytes` to the temporary file, replacing what it holds.
    void write(std::string_view bytes);

    /// Syncs the file to the disk, so that a write that failed late is seen, then moves the
    /// output to its final name and returns that name. Throws ConvertError.
    std::filesystem::path publish();

  private:
    void createTemporary();
    ConvertError unwritable(int error) const;

    Shape shape_;
    std::string sourceName_;
    std::filesystem::path folder_;
    std::string name_;
    std::string extension_;
    std::filesystem::path temporary_;
    std::unique_ptr<TemporaryOnSignal> removedOnSignal_;
    bool published_ = false;
};

}  // namespace kelvo
