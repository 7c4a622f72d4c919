#pragma once

namespace kelvo {

/// The libvips worker threads each of `running` conversions gets on `cores`: an equal share,
/// at least one.
int vipsThreadsEach(unsigned cores, int running);

/// Held for the length of one conversion that uses libvips. The conversions running in this
/// process share the cores: libvips starts each new pipeline with the current share rather
/// than one thread per core for every conversion.
class VipsThreadShare {
  public:
    VipsThreadShare();
    ~VipsThreadShare();
    VipsThreadShare(const VipsThreadShare&) = delete;
    VipsThreadShare& operator=(const VipsThreadShare&) = delete;
};

}  // namespace kelvo
