#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/ConvertEngine.h"
#include "wheel/batch/RunProgress.h"

namespace kelvo {

/// The wheel as its view and panel see it: the state they draw and the calls they make back,
/// so that they know nothing of the controller behind it. Main thread.
class WheelModel : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    virtual const std::vector<std::filesystem::path>& files() const = 0;
    /// How many selected files of another kind than the first were left out.
    virtual int leftOut() const = 0;
    /// The inner ring (formats) and the outer ring (actions), in option order.
    virtual std::vector<ConvertOption> formats() const = 0;
    virtual std::vector<ConvertOption> actions() const = 0;
    virtual const std::optional<std::string>& hovered() const = 0;
    /// The label of the option running, while a run is shown.
    virtual const std::optional<QString>& busy() const = 0;
    /// Why the run shown made nothing, while the hub says so.
    virtual const std::optional<QString>& failed() const = 0;
    virtual const QImage& thumb() const = 0;
    virtual bool shown() const = 0;
    /// Where the run shown has come; total is 0 outside a run.
    virtual const RunProgress& progress() const = 0;
    /// True once the run shown was cancelled, until it has stopped.
    virtual bool cancelling() const = 0;

    /// The option under the pointer.
    virtual void setHovered(std::optional<std::string> id) = 0;
    /// Runs one choice over every file.
    virtual void pick(const ConvertOption& option) = 0;
    /// Cancels the run shown.
    virtual void cancel() = 0;
    /// Hides the wheel at once.
    virtual void close() = 0;
    /// The user turned to something else (the panel lost the focus).
    virtual void userLeft() = 0;

  signals:
    /// Any of the state above was assigned.
    void changed();
};

}  // namespace kelvo
