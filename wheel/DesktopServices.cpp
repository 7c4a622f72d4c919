// The wheel's collaborators on the desktop: the file manager, the engine, D-Bus reveal, the
// clipboard and thumbnails.

#include <QClipboard>
#include <QGuiApplication>
#include <QThreadPool>

#include "EngineRunner.h"
#include "WheelServices.h"
#include "platform/reveal/FileReveal.h"
#include "platform/selection/FileManagerSelection.h"
#include "platform/thumbnails/FileThumbnail.h"
#include "platform/thumbnails/FileTypeIcon.h"

namespace kelvo {

namespace {

/// The icon drawn in the hub until the thumbnail arrives, sharp at twice the hub's box.
constexpr int iconPixels = 116;

class FileManagerReader : public SelectionReader {
  public:
    SelectionResult read() override { return fileManagerSelection(); }
};

class FileManagerRevealer : public FileRevealer {
  public:
    void reveal(const std::vector<std::filesystem::path>& files,
                const std::optional<FileManagerSource>& source) override {
        revealFiles(files, source);
    }
};

class SystemClipboard : public TextClipboard {
  public:
    void put(const QString& text) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(text);
    }
};

class DesktopThumbnails : public ThumbnailSource {
  public:
    QImage icon(const std::filesystem::path& file) override {
        return fileTypeIcon(file, iconPixels);
    }

    void load(const std::filesystem::path& file, std::function<void(QImage)> done) override {
        QThreadPool::globalInstance()->start([file, done = std::move(done)] {
            QImage picture = cachedThumbnail(file);
            done(picture.isNull() ? decodedThumbnail(file) : picture);
        });
    }
};

}  // namespace

WheelServices WheelServices::platform() {
    return {std::make_shared<FileManagerReader>(), std::make_unique<EngineRunner>(),
            std::make_unique<FileManagerRevealer>(), std::make_unique<SystemClipboard>(),
            std::make_unique<DesktopThumbnails>()};
}

}  // namespace kelvo
