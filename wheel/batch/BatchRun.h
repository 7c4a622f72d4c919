#pragma once

#include <QString>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "RunProgress.h"
#include "engine/ConvertEngine.h"
#include "platform/reveal/FileManagerSource.h"

namespace kelvo {

/// One pick: a choice over files whose conversions run at the same time, while all the user
/// sees comes as if they ran in order. Main thread, except `order`.
class BatchRun {
  public:
    enum class FileState { waiting, running, finished, skipped };

    /// What the run came to, in the order of its files.
    struct Summary {
        std::vector<std::filesystem::path> made;
        std::vector<QString> texts;
        QString note;  ///< of the last file that gave text
        std::optional<QString> firstError;
        int failures = 0;  ///< files that failed, cancelled ones not counted
        bool cancelled = false;
    };

    BatchRun(ConvertOption option, std::vector<std::filesystem::path> files,
             std::optional<FileManagerSource> source, int leftOut);
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;
    /// Releases the order: a conversion that outlives its run never waits for its turn.
    ~BatchRun();

    const ConvertOption& option() const { return option_; }
    const std::vector<std::filesystem::path>& files() const { return files_; }
    const std::optional<FileManagerSource>& source() const { return source_; }
    int leftOut() const { return leftOut_; }
    const std::shared_ptr<PublishOrder>& order() const { return order_; }

    /// The first file that has not started; none when all have started or were skipped.
    std::optional<std::size_t> nextWaiting() const;
    FileState state(std::size_t index) const { return states_[index]; }
    /// File `index` starts under `control`, taking `weight` of the machine.
    void started(std::size_t index, std::shared_ptr<RunControl> control, BatchWeight weight);
    /// File `index` ended with `result`; gives back the weight it took.
    BatchWeight finished(std::size_t index, ConvertResult result);

    /// Stops the running files at their next frame, page or chunk and skips those not started.
    void cancel();
    bool cancelled() const { return cancelled_; }
    /// Every file has ended or was skipped.
    bool over() const;

    /// Finished files and the fraction done over all files; it never goes back.
    RunProgress progress();

    Summary summary() const;

    /// Set while a progress report waits to be shown, so that reports from the threads do not
    /// pile up on the main thread.
    std::atomic<bool> progressQueued{false};

  private:
    ConvertOption option_;
    std::vector<std::filesystem::path> files_;
    std::optional<FileManagerSource> source_;
    int leftOut_ = 0;
    std::shared_ptr<PublishOrder> order_;
    std::vector<FileState> states_;
    std::vector<std::shared_ptr<RunControl>> controls_;
    std::vector<BatchWeight> weights_;
    std::vector<std::optional<ConvertResult>> results_;
    bool cancelled_ = false;
    double shownFraction_ = 0;
};

}  // namespace kelvo
