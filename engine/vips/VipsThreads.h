#pragma once

#include <vector>

namespace kelvo {

/// The libvips worker threads each of `running` conversions gets on `cores`: an equal share,
/// at least one, and never more than the smallest thread budget among them (0: none).
int vipsThreadsEach(unsigned cores, int running, unsigned smallestBudget = 0);

/// Held for the length of one conversion that uses libvips. The conversions running in this
/// process share the cores: libvips starts each new pipeline with the current share rather
/// than one thread per core for every conversion. libvips knows one number for the whole
/// process, so a conversion with a thread budget (its run control's) holds every pipeline
/// started meanwhile to that budget.
class VipsThreadShare {
  public:
    VipsThreadShare();
    ~VipsThreadShare();
    VipsThreadShare(const VipsThreadShare&) = delete;
    VipsThreadShare& operator=(const VipsThreadShare&) = delete;

  private:
    unsigned budget_;
};

}  // namespace kelvo
