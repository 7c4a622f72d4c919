#include "BatchQueue.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

#include "ConversionRunner.h"

namespace kelvo {

BatchQueue::BatchQueue(ConversionRunner& runner, BatchCapacity capacity)
    : runner_(runner), capacity_(capacity) {}

void BatchQueue::connect(Later later, RunEvent changed, RunEvent over) {
    later_ = std::move(later);
    changed_ = std::move(changed);
    over_ = std::move(over);
}

void BatchQueue::add(std::shared_ptr<BatchRun> run) {
    runs_.push_back(std::move(run));
    const std::shared_ptr<BatchRun> added = runs_.back();
    startWhatFits();
    endIfOver(added);
}

void BatchQueue::cancel(const std::shared_ptr<BatchRun>& run) {
    if (std::find(runs_.begin(), runs_.end(), run) == runs_.end() || run->cancelled()) {
        return;
    }
    run->cancel();
    if (changed_) {
        changed_(run);
    }
    endIfOver(run);
    // Skipped files of this run no longer hold back those of later runs.
    startWhatFits();
}

bool BatchQueue::fits(const BatchWeight& weight) const {
    if (running_ == 0) {
        return true;  // one conversion always runs, however heavy
    }
    return threadsInUse_ + weight.threads <= capacity_.cores &&
           memoryInUse_ + weight.memory <= capacity_.memory;
}

std::size_t BatchQueue::filesWaiting() const {
    std::size_t waiting = 0;
    for (const std::shared_ptr<BatchRun>& run : runs_) {
        for (std::size_t i = 0; i < run->files().size(); ++i) {
            waiting += run->state(i) == BatchRun::FileState::waiting ? 1 : 0;
        }
    }
    return waiting;
}

unsigned BatchQueue::threadBudget(const BatchWeight& weight, std::size_t waiting) const {
    // As many of these at once as the cores and the memory allow, or as there are files; each
    // gets an equal share, so one large file has every core and fifty photos one each.
    const std::size_t byCores = std::max(1u, capacity_.cores / std::max(1u, weight.threads));
    const std::size_t byMemory =
        std::max<std::uint64_t>(1, capacity_.memory / std::max<std::uint64_t>(1, weight.memory));
    const std::size_t most = std::min(byCores, byMemory);
    const std::size_t together =
        std::clamp<std::size_t>(waiting + static_cast<std::size_t>(running_), 1, most);
    return std::max(weight.threads, capacity_.cores / static_cast<unsigned>(together));
}

void BatchQueue::startWhatFits() {
    // First come, first started: a file that does not fit holds back all after it.
    for (const std::shared_ptr<BatchRun>& run : runs_) {
        while (const std::optional<std::size_t> next = run->nextWaiting()) {
            const BatchWeight weight =
                ConvertEngine::weightOf(run->files()[*next], capacity_.cores);
            if (!fits(weight)) {
                return;
            }
            start(run, *next, weight);
        }
    }
}

void BatchQueue::start(const std::shared_ptr<BatchRun>& run, std::size_t index,
                       BatchWeight weight) {
    auto control = std::make_shared<RunControl>();
    control->setThreadBudget(threadBudget(weight, filesWaiting()));
    // Holding the run weakly: a control outlives its run in the engine's threads.
    std::weak_ptr<BatchRun> weak = run;
    control->takeTurnIn(run->order(), index);
    control->onProgress([weak, later = later_, this](double) {
        const std::shared_ptr<BatchRun> alive = weak.lock();
        if (!alive || alive->progressQueued.exchange(true)) {
            return;
        }
        later([this, weak] {
            if (const std::shared_ptr<BatchRun> shown = weak.lock()) {
                shown->progressQueued = false;
                if (changed_) {
                    changed_(shown);
                }
            }
        });
    });
    run->started(index, control, weight);
    threadsInUse_ += weight.threads;
    memoryInUse_ += weight.memory;
    ++running_;
    runner_.run(
        run->option().id, run->files()[index],
        [run, index, later = later_, this](ConvertResult result) {
            // Settled at once on this thread, so that the next file may be named without a
            // round through the main thread.
            run->order()->settle(index);
            later([this, run, index, result = std::move(result)]() mutable {
                finished(run, index, std::move(result));
            });
        },
        control);
}

void BatchQueue::finished(const std::shared_ptr<BatchRun>& run, std::size_t index,
                          ConvertResult result) {
    const BatchWeight weight = run->finished(index, std::move(result));
    threadsInUse_ -= weight.threads;
    memoryInUse_ -= weight.memory;
    --running_;
    startWhatFits();
    if (changed_) {
        changed_(run);
    }
    endIfOver(run);
}

void BatchQueue::endIfOver(const std::shared_ptr<BatchRun>& run) {
    const auto found = std::find(runs_.begin(), runs_.end(), run);
    if (found == runs_.end() || !run->over()) {
        return;
    }
    runs_.erase(found);
    if (over_) {
        over_(run);
    }
}

}  // namespace kelvo
