#include "ResultMessage.h"

#include "platform/ShownText.h"

namespace kelvo {

QString resultMessage(const std::vector<std::filesystem::path>& made, int inputCount) {
    const int madeCount = static_cast<int>(made.size());
    if (madeCount == 1) {
        return shownName(made.front()) + " is ready";
    }
    // One input can make several files, so this counts inputs without an output at best.
    const int failedCount = inputCount - madeCount;
    if (failedCount < 1 || inputCount < 2) {
        return QString::number(madeCount) + " files ready";
    }
    return QString::number(madeCount) + " files ready, " + QString::number(failedCount) + " failed";
}

QString cancelledMessage(const std::vector<std::filesystem::path>& made, int failures) {
    QString message = "Cancelled";
    if (made.size() == 1) {
        message += ": " + shownName(made.front()) + " is ready";
    } else if (made.size() > 1) {
        message += ": " + QString::number(made.size()) + " files ready";
    }
    if (failures > 0) {
        message += (made.empty() ? ": " : ", ") + QString::number(failures) + " failed";
    }
    return message;
}

QString withLeftOut(const QString& message, int leftOut) {
    if (leftOut < 1) {
        return message;
    }
    const QString said = leftOut == 1
                             ? "1 file of another kind was left out"
                             : QString::number(leftOut) + " files of another kind were left out";
    return message.isEmpty() ? said : message + ". " + said;
}

}  // namespace kelvo
