// The wheel's collaborators on the desktop: the file manager, the engine, D-Bus reveal, the
// clipboard and thumbnails.

#include <QClipboard>
#include <QGuiApplication>
#include <QThreadPool>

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

/// More threads than a batch ever runs at once: the batch decides how many conversions run,
/// and the pool must never hold one back.
constexpr int conversionThreads = 256;

/// Runs conversions on a pool of their own. Qt's raster painting shares its large fills out
/// over the global pool and waits for them: conversions filling that pool would stall every
/// repaint of the wheel until one of them ended.
class EngineRunner : public ConversionRunner {
  public:
    EngineRunner() { pool_.setMaxThreadCount(conversionThreads); }

    void run(const std::string& optionId, const std::filesystem::path& file,
             std::function<void(ConvertResult)> done,
             std::shared_ptr<RunControl> control) override {
        pool_.start([optionId, file, done = std::move(done), control = std::move(control)] {
            done(ConvertEngine::runHere(optionId, file, control.get()));
        });
    }

  private:
    QThreadPool pool_;  // waits for its conversions when the runner goes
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
        return workspaceIcon(file, iconPixels);
    }

    void load(const std::filesystem::path& file, std::function<void(QImage)> done) override {
        QThreadPool::globalInstance()->start([file, done = std::move(done)] {
            QImage picture = cachedThumbnail(file);
            done(picture.isNull() ? decodedThumbnail(file) : picture);
        });
    }
};

}  // namespace

std::unique_ptr<ConversionRunner> ConversionRunner::engine() {
    return std::make_unique<EngineRunner>();
}

WheelServices WheelServices::platform() {
    return {std::make_shared<FileManagerReader>(), ConversionRunner::engine(),
            std::make_unique<FileManagerRevealer>(), std::make_unique<SystemClipboard>(),
            std::make_unique<DesktopThumbnails>()};
}

}  // namespace kelvo
