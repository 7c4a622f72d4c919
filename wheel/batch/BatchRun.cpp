/*
 * Keeps the books of one run in parallel vectors that share the file's index: state, control,
 * weight and result. BatchQueue takes the index from nextWaiting(), reports it back through
 * started() and then finished(), and drops the run once over() holds. A file goes from waiting to
 * running to finished, or from waiting straight to skipped when the run is cancelled. The results
 * stay in their slots, so summary() reads them in file order whatever order they came in.
 */
#include "BatchRun.h"

#include <algorithm>

namespace kelvo {

// The sizes come from the member files_, which is declared before the vectors and so is already
// filled; moving it below them in the class would break this.
BatchRun::BatchRun(ConvertOption option, std::vector<std::filesystem::path> files,
                   std::optional<FileManagerSource> source, int leftOut)
    : option_(std::move(option)),
      files_(std::move(files)),
      source_(std::move(source)),
      leftOut_(leftOut),
      order_(std::make_shared<PublishOrder>(files_.size())),
      states_(files_.size(), FileState::waiting),
      controls_(files_.size()),
      weights_(files_.size()),
      results_(files_.size()) {}

BatchRun::~BatchRun() {
    order_->release();
}

// Searches from the front, so the lowest index wins: with finished, running, waiting, waiting it
// gives 2.
std::optional<std::size_t> BatchRun::nextWaiting() const {
    const auto next = std::find(states_.begin(), states_.end(), FileState::waiting);
    if (next == states_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(next - states_.begin());
}

void BatchRun::started(std::size_t index, std::shared_ptr<RunControl> control, BatchWeight weight) {
    states_[index] = FileState::running;
    controls_[index] = std::move(control);
    weights_[index] = weight;
}

BatchWeight BatchRun::finished(std::size_t index, ConvertResult result) {
    states_[index] = FileState::finished;
    results_[index] = std::move(result);
    // From here progress() counts the file as a whole one and cancel() has nothing left to stop.
    controls_[index].reset();
    return weights_[index];
}

void BatchRun::cancel() {
    cancelled_ = true;
    // Last file first: by the time an earlier file sees its cancellation and settles, every
    // later one is cancelled too, so none of them can take its turn and be named after it.
    for (std::size_t i = files_.size(); i-- > 0;) {
        if (states_[i] == FileState::waiting) {
            states_[i] = FileState::skipped;
        } else if (controls_[i]) {
            // The state stays running until finished() is called, so over() is false until the
            // conversion has reported back.
            controls_[i]->cancel();
        }
    }
    // The running files find their cancellation when they would be named, at the latest.
    order_->release();
}

// True for a run without files, which BatchQueue::add() therefore ends at once.
bool BatchRun::over() const {
    return std::all_of(states_.begin(), states_.end(), [](FileState state) {
        return state == FileState::finished || state == FileState::skipped;
    });
}

RunProgress BatchRun::progress() {
    int done = 0;
    double sum = 0;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (states_[i] == FileState::finished) {
            ++done;
            sum += 1;
        } else if (states_[i] == FileState::running && controls_[i]) {
            sum += controls_[i]->progress();
        }
    }
    // At least 1, so that a run without files does not divide by zero. With four files, one
    // finished and one running at 0.5, the sum is 1.5 and the fraction 0.375.
    const double total = std::max<double>(1, static_cast<double>(files_.size()));
    shownFraction_ = std::max(shownFraction_, std::min(1.0, sum / total));
    return {done, static_cast<int>(files_.size()), shownFraction_};
}

BatchRun::Summary BatchRun::summary() const {
    Summary summary;
    summary.cancelled = cancelled_;
    for (const std::optional<ConvertResult>& result : results_) {
        // Skipped files have no result, nor have those still running.
        if (!result) {
            continue;
        }
        if (const auto* error = std::get_if<ConvertError>(&*result)) {
            if (error->isCancellation()) {
                continue;
            }
            ++summary.failures;
            if (!summary.firstError) {
                summary.firstError = QString::fromStdString(error->translatedMessage());
            }
        } else if (const auto* made = std::get_if<MadeFiles>(&std::get<ConvertOutcome>(*result))) {
            summary.made.insert(summary.made.end(), made->files.begin(), made->files.end());
        } else {
            const auto& copied = std::get<CopiedText>(std::get<ConvertOutcome>(*result));
            summary.texts.push_back(QString::fromStdString(copied.text));
            summary.note = QString::fromStdString(copied.note);
        }
    }
    return summary;
}

}  // namespace kelvo
