#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "WheelBackdrop.h"
#include "engine/ConvertEngine.h"
#include "wheel/batch/RunProgress.h"

namespace kelvo {

/// Everything one frame of the wheel shows: the model's state and the animations' values.
struct WheelScene {
    std::vector<ConvertOption> formats;
    std::vector<ConvertOption> actions;
    int fileCount = 0;
    /// Selected files of another kind, left out of the run.
    int leftOut = 0;
    QString firstName;  ///< last path component of the first file
    std::optional<std::string> hovered;
    std::optional<QString> busy;
    std::optional<QString> failed;
    RunProgress progress;
    /// The run shown was cancelled and is stopping.
    bool cancelling = false;
    QImage thumb;
    /// How far each option's highlight has come, 0 to 1, by id; missing counts as 0.
    std::map<std::string, double> highlight;
    /// The appear spring's value: 0 small and transparent, 1 at rest (it overshoots a little).
    double appear = 1;
    /// How dark the backdrop is drawn for the desktop behind it.
    WheelBackdrop backdrop;
    /// The turn of the ring's moving arc while a run has told no progress yet, 0 to 1.
    double spinnerTurn = 0;

    /// The hub's line under the picture: the first file's name for one file, the count for
    /// several, and "n of total files" when files of another kind were left out.
    QString caption() const {
        if (leftOut > 0) {
            return QCoreApplication::translate("Kelvo", "%1 of %n files", nullptr,
                                               fileCount + leftOut)
                .arg(fileCount);
        }
        return fileCount < 2 ? firstName
                             : QCoreApplication::translate("Kelvo", "%n files", nullptr, fileCount);
    }
};

}  // namespace kelvo
