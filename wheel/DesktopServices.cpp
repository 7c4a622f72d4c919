// The wheel's collaborators on the desktop: the file manager, the engine, D-Bus reveal, the
// clipboard and thumbnails.

#include <QClipboard>
#include <QGuiApplication>
#include <QThreadPool>
#include <chrono>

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

/// A thumbnail not ready this long after it was asked for is given up: the icon stays.
constexpr auto thumbnailTimeLimit = std::chrono::seconds(2);

/// Thumbnails decoded at once; more wait their turn (and give up once their time is over).
constexpr int thumbnailThreads = 2;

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

// Thumbnails are made on a pool of their own that nothing else waits on: not Qt's global
// pool, over which the main thread's painting shares its fills out and waits for them.
class DesktopThumbnails : public ThumbnailSource {
  public:
    DesktopThumbnails() { pool_.setMaxThreadCount(thumbnailThreads); }

    QImage icon(const std::filesystem::path& file) override {
        return fileTypeIcon(file, iconPixels);
    }

    void load(const std::filesystem::path& file, std::function<void(QImage)> done) override {
        const auto deadline = std::chrono::steady_clock::now() + thumbnailTimeLimit;
        pool_.start([file, deadline, done = std::move(done)] {
            if (std::chrono::steady_clock::now() > deadline) {
                done({});
                return;
            }
            QImage picture = cachedThumbnail(file);
            done(picture.isNull() ? decodedThumbnail(file, deadline) : picture);
        });
    }

  private:
    QThreadPool pool_;
};

}  // namespace

WheelServices WheelServices::platform() {
    return {std::make_shared<FileManagerReader>(), std::make_unique<EngineRunner>(),
            std::make_unique<FileManagerRevealer>(), std::make_unique<SystemClipboard>(),
            std::make_unique<DesktopThumbnails>()};
}

}  // namespace kelvo
