#include "ResultMessage.h"

#include <QCoreApplication>

#include "platform/ShownText.h"

namespace kelvo {

namespace {

// The counted sentences carry their number as %n, so that each language gives its own plural
// forms; in English every count they are used with takes the plural.
QString counted(const char* english, int count) {
    return QCoreApplication::translate("Kelvo", english, nullptr, count);
}

QString isReady(const std::filesystem::path& file) {
    return QCoreApplication::translate("Kelvo", "%1 is ready").arg(shownName(file));
}

}  // namespace

QString resultMessage(const std::vector<std::filesystem::path>& made, int inputCount) {
    const int madeCount = static_cast<int>(made.size());
    if (madeCount == 1) {
        return isReady(made.front());
    }
    // One input can make several files, so this counts inputs without an output at best.
    const int failedCount = inputCount - madeCount;
    if (failedCount < 1 || inputCount < 2) {
        return counted(QT_TRANSLATE_N_NOOP("Kelvo", "%n files ready"), madeCount);
    }
    return counted(QT_TRANSLATE_N_NOOP("Kelvo", "%n files ready"), madeCount) + ", " +
           counted(QT_TRANSLATE_N_NOOP("Kelvo", "%n failed"), failedCount);
}

QString cancelledMessage(const std::vector<std::filesystem::path>& made, int failures) {
    QString message = QCoreApplication::translate("Kelvo", "Cancelled");
    if (made.size() == 1) {
        message += ": " + isReady(made.front());
    } else if (made.size() > 1) {
        message += ": " + counted(QT_TRANSLATE_N_NOOP("Kelvo", "%n files ready"),
                                  static_cast<int>(made.size()));
    }
    if (failures > 0) {
        message += (made.empty() ? ": " : ", ") +
                   counted(QT_TRANSLATE_N_NOOP("Kelvo", "%n failed"), failures);
    }
    return message;
}

QString withLeftOut(const QString& message, int leftOut) {
    if (leftOut < 1) {
        return message;
    }
    const QString said =
        leftOut == 1
            ? QCoreApplication::translate("Kelvo", "1 file of another kind was left out")
            : counted(QT_TRANSLATE_N_NOOP("Kelvo", "%n files of another kind were left out"),
                      leftOut);
    return message.isEmpty() ? said : message + ". " + said;
}

}  // namespace kelvo
