#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/ConvertEngine.h"

namespace kelvo {

/// Runs one conversion; `done` may be called on any thread, exactly once. `control` hears its
/// progress, can cancel it and holds its output back until its turn to be named.
class ConversionRunner {
  public:
    virtual ~ConversionRunner() = default;
    virtual void run(const std::string& optionId, const std::filesystem::path& file,
                     std::function<void(ConvertResult)> done,
                     std::shared_ptr<RunControl> control) = 0;
};

}  // namespace kelvo
