#pragma once

#include <QDir>
#include <QString>

namespace kelvo::test {

/// Where a test keeps the picture `name` (without extension) for people to look at: the test's
/// build folder, whatever folder it runs in, so that no render lands in the source tree.
inline QString renderPath(const QString& name) {
    const QString folder = KELVO_RENDERS;
    QDir().mkpath(folder);
    return folder + "/" + name + ".png";
}

}  // namespace kelvo::test
