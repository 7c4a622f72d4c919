#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "BatchRun.h"

namespace kelvo {

class ConversionRunner;

/// Starts the files of every run underway, as many at a time as the cores and the memory
/// budget allow, strictly in the order they were asked for: a file waiting for its turn to be
/// named then always has every earlier file of its run started, so a batch cannot stall.
/// Each conversion gets a share of the cores for the libraries that thread by themselves.
/// Main thread.
class BatchQueue {
  public:
    /// Queues work on the main thread from any thread.
    using Later = std::function<void(std::function<void()>)>;
    using RunEvent = std::function<void(const std::shared_ptr<BatchRun>&)>;

    BatchQueue(ConversionRunner& runner, BatchCapacity capacity);

    /// Where progress (`changed`) and the end of each run (`over`) are told, on the main
    /// thread; `later` brings the threads' reports there.
    void connect(Later later, RunEvent changed, RunEvent over);

    /// Starts `run` after the runs already here.
    void add(std::shared_ptr<BatchRun> run);
    /// Cancels `run`; it is over once its running files have stopped.
    void cancel(const std::shared_ptr<BatchRun>& run);

    /// The runs underway, oldest first.
    const std::deque<std::shared_ptr<BatchRun>>& runs() const { return runs_; }

    const BatchCapacity& capacity() const { return capacity_; }

  private:
    void startWhatFits();
    bool fits(const BatchWeight& weight) const;
    void start(const std::shared_ptr<BatchRun>& run, std::size_t index, BatchWeight weight);
    void finished(const std::shared_ptr<BatchRun>& run, std::size_t index, ConvertResult result);
    void endIfOver(const std::shared_ptr<BatchRun>& run);
    /// Threads for one conversion of this weight, with `waiting` more files to come.
    unsigned threadBudget(const BatchWeight& weight, std::size_t waiting) const;
    std::size_t filesWaiting() const;

    ConversionRunner& runner_;
    BatchCapacity capacity_;
    Later later_;
    RunEvent changed_;
    RunEvent over_;
    std::deque<std::shared_ptr<BatchRun>> runs_;
    unsigned threadsInUse_ = 0;
    std::uint64_t memoryInUse_ = 0;
    int running_ = 0;
};

}  // namespace kelvo
