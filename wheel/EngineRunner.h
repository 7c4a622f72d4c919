#pragma once

#include <QThreadPool>

#include "wheel/batch/ConversionRunner.h"

namespace kelvo {

/// Runs conversions through the engine on a pool of their own. Qt's raster painting shares its
/// large fills out over the global pool and waits for them: conversions filling that pool would
/// stall every repaint of the wheel until one of them ended.
class EngineRunner : public ConversionRunner {
  public:
    EngineRunner();

    void run(const std::string& optionId, const std::filesystem::path& file,
             std::function<void(ConvertResult)> done, std::shared_ptr<RunControl> control) override;

  private:
    QThreadPool pool_;  // waits for its conversions when the runner goes
};

}  // namespace kelvo
