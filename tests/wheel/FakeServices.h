#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <deque>
#include <thread>

#include "wheel/ConvertWheel.h"
#include "wheel/WheelServices.h"

namespace kelvo::test {

/// Hands back a preset selection and counts the reads.
class FakeSelection : public SelectionReader {
  public:
    SelectionResult result = std::vector<std::filesystem::path>{};
    std::atomic<int> reads = 0;
    /// While set, a read waits until it is cleared.
    std::atomic<bool> hold = false;
    SelectionResult read() override {
        ++reads;
        while (hold) {
            std::this_thread::yield();
        }
        return result;
    }
};

/// Keeps every conversion pending until the test finishes it, in order.
class FakeRunner : public ConversionRunner {
  public:
    struct Call {
        std::string optionId;
        std::filesystem::path file;
        std::function<void(ConvertResult)> done;
    };
    std::deque<Call> pending;
    std::vector<std::filesystem::path> started;

    void run(const std::string& optionId, const std::filesystem::path& file,
             std::function<void(ConvertResult)> done) override {
        started.push_back(file);
        pending.push_back({optionId, file, std::move(done)});
    }
    /// Finishes the oldest pending conversion with `result`.
    void finish(ConvertResult result) {
        Call call = std::move(pending.front());
        pending.pop_front();
        call.done(std::move(result));
    }
};

class FakeRevealer : public FileRevealer {
  public:
    std::vector<std::vector<std::filesystem::path>> revealed;
    std::vector<std::optional<SourceFileManager>> sources;
    void reveal(const std::vector<std::filesystem::path>& files,
                const std::optional<SourceFileManager>& source) override {
        revealed.push_back(files);
        sources.push_back(source);
    }
};

class FakeClipboard : public TextClipboard {
  public:
    std::vector<QString> texts;
    void put(const QString& text) override { texts.push_back(text); }
};

/// Icons are grey squares; thumbnails wait until the test delivers them.
class FakeThumbnails : public ThumbnailSource {
  public:
    std::vector<std::pair<std::filesystem::path, std::function<void(QImage)>>> requests;
    QImage icon(const std::filesystem::path&) override {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        return image;
    }
    void load(const std::filesystem::path& file, std::function<void(QImage)> done) override {
        requests.emplace_back(file, std::move(done));
    }
};

/// A wheel whose services are all fakes, with nothing selected; `runner` is pointed at its
/// runner, which the test drives.
inline std::unique_ptr<ConvertWheel> wheelWithFakes(FakeRunner*& runner) {
    auto ownedRunner = std::make_unique<FakeRunner>();
    runner = ownedRunner.get();
    return std::make_unique<ConvertWheel>(WheelServices{
        std::make_shared<FakeSelection>(), std::move(ownedRunner), std::make_unique<FakeRevealer>(),
        std::make_unique<FakeClipboard>(), std::make_unique<FakeThumbnails>()});
}

/// Serves queued calls on the main thread.
inline void settle() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
    }
}

/// Serves the event loop for a while, so that animations run to their end.
inline void serveFor(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

}  // namespace kelvo::test
