#pragma once

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <deque>
#include <thread>

#include "wheel/ConvertWheel.h"
#include "wheel/WheelServices.h"

namespace kelvo::test {

/// Hands back a preset selection and counts the reads.
class FakeSelection : public SelectionReader {
  public:
    SelectionResult result = SelectedFiles();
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

/// Keeps every conversion pending until the test finishes it, oldest first or by file.
class FakeRunner : public ConversionRunner {
  public:
    struct Call {
        std::string optionId;
        std::filesystem::path file;
        std::function<void(ConvertResult)> done;
        std::shared_ptr<RunControl> control;
    };
    std::deque<Call> pending;
    std::vector<std::filesystem::path> started;

    void run(const std::string& optionId, const std::filesystem::path& file,
             std::function<void(ConvertResult)> done,
             std::shared_ptr<RunControl> control) override {
        started.push_back(file);
        pending.push_back({optionId, file, std::move(done), std::move(control)});
    }
    /// Finishes the oldest pending conversion with `result`.
    void finish(ConvertResult result) {
        Call call = std::move(pending.front());
        pending.pop_front();
        call.done(std::move(result));
    }
    /// Finishes the pending conversion of `file` with `result`.
    void finish(const std::filesystem::path& file, ConvertResult result) {
        const auto call = std::find_if(pending.begin(), pending.end(),
                                       [&](const Call& each) { return each.file == file; });
        Call taken = std::move(*call);
        pending.erase(call);
        taken.done(std::move(result));
    }
    /// The control of the pending conversion of `file`.
    RunControl& controlOf(const std::filesystem::path& file) {
        return *std::find_if(pending.begin(), pending.end(), [&](const Call& each) {
                    return each.file == file;
                })->control;
    }
};

class FakeRevealer : public FileRevealer {
  public:
    std::vector<std::vector<std::filesystem::path>> revealed;
    std::vector<std::optional<FileManagerSource>> sources;
    void reveal(const std::vector<std::filesystem::path>& files,
                const std::optional<FileManagerSource>& source) override {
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

/// Room for `files` conversions at once, with memory to spare.
inline BatchCapacity roomFor(unsigned files) {
    return {files, 1ull << 40};
}

/// A wheel whose services are all fakes, with nothing selected; `runner` is pointed at its
/// runner, which the test drives. Up to 8 conversions run at once, whatever the machine.
inline std::unique_ptr<ConvertWheel> wheelWithFakes(FakeRunner*& runner,
                                                    BatchCapacity capacity = roomFor(8)) {
    auto ownedRunner = std::make_unique<FakeRunner>();
    runner = ownedRunner.get();
    return std::make_unique<ConvertWheel>(
        WheelServices{std::make_shared<FakeSelection>(), std::move(ownedRunner),
                      std::make_unique<FakeRevealer>(), std::make_unique<FakeClipboard>(),
                      std::make_unique<FakeThumbnails>()},
        capacity);
}

/// Serves queued calls on the main thread.
inline void settle() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
    }
}

}  // namespace kelvo::test
