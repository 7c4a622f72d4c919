#pragma once

// The wheel's collaborators, each behind a small interface so that tests can hand in fakes.

#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/ConvertEngine.h"
#include "platform/reveal/FileManagerSource.h"
#include "platform/selection/SelectedFiles.h"
#include "wheel/batch/ConversionRunner.h"

namespace kelvo {

/// The selected paths in the file manager's order (folders end in a separator) with the file
/// manager where known, or the reason they could not be read.
using SelectionResult = std::variant<SelectedFiles, ConvertError>;

/// Reads what the file manager has selected. Blocks; called on a background thread.
class SelectionReader {
  public:
    virtual ~SelectionReader() = default;
    virtual SelectionResult read() = 0;
};

/// Shows new files to the user in the file manager. Main thread.
class FileRevealer {
  public:
    virtual ~FileRevealer() = default;
    /// `source` is the file manager that held the originals, where known.
    virtual void reveal(const std::vector<std::filesystem::path>& files,
                        const std::optional<FileManagerSource>& source) = 0;
};

/// The clipboard, for recognised text. Main thread.
class TextClipboard {
  public:
    virtual ~TextClipboard() = default;
    virtual void put(const QString& text) = 0;
};

/// Pictures of a file for the hub.
class ThumbnailSource {
  public:
    virtual ~ThumbnailSource() = default;
    /// The desktop's icon for the file's type, at once. Main thread.
    virtual QImage icon(const std::filesystem::path& file) = 0;
    /// A real thumbnail, made away from the main thread; `done` may run on any thread, with a
    /// null image when there is none.
    virtual void load(const std::filesystem::path& file, std::function<void(QImage)> done) = 0;
};

/// One of each collaborator.
struct WheelServices {
    std::shared_ptr<SelectionReader> selection;  // shared with the read in flight
    std::unique_ptr<ConversionRunner> runner;
    std::unique_ptr<FileRevealer> revealer;
    std::unique_ptr<TextClipboard> clipboard;
    std::unique_ptr<ThumbnailSource> thumbnails;

    /// The desktop's own: the file manager, the engine, D-Bus reveal, QClipboard, thumbnails.
    static WheelServices platform();
};

}  // namespace kelvo
