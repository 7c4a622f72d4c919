#include "EngineRunner.h"

namespace kelvo {

namespace {

/// More threads than a batch ever runs at once: the batch decides how many conversions run,
/// and the pool must never hold one back.
constexpr int conversionThreads = 256;

}  // namespace

EngineRunner::EngineRunner() {
    pool_.setMaxThreadCount(conversionThreads);
}

void EngineRunner::run(const std::string& optionId, const std::filesystem::path& file,
                       std::function<void(ConvertResult)> done,
                       std::shared_ptr<RunControl> control) {
    pool_.start([optionId, file, done = std::move(done), control = std::move(control)] {
        done(ConvertEngine::runHere(optionId, file, control.get()));
    });
}

}  // namespace kelvo
