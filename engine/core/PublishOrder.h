#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace kelvo {

/// Lets the outputs of a batch take their names in the order of its files although the files
/// run at the same time: file k is named only once files 0 to k-1 are settled (named, failed
/// or skipped), so numbered names come out as they would one after another. Any thread.
class PublishOrder {
  public:
    explicit PublishOrder(std::size_t count);

    /// Blocks until every file before `index` is settled, or the order is released.
    void awaitTurn(std::size_t index);
    /// File `index` has ended: whatever it named is named.
    void settle(std::size_t index);
    /// No one waits any more: a cancelled batch names nothing further.
    void release();
    /// How many threads wait in awaitTurn now.
    std::size_t waiting();

  private:
    std::mutex mutex_;
    std::condition_variable moved_;
    std::vector<bool> settled_;
    std::size_t settledThrough_ = 0;  // files 0 to this - 1 are all settled
    std::size_t waiting_ = 0;
    bool released_ = false;
};

}  // namespace kelvo
