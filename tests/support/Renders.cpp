#include "Renders.h"

#include <QDir>

namespace kelvo::test {

QString renderFile(const QString& name) {
    const QString folder = KELVO_RENDER_DIR;
    // Tests run in parallel; mkpath is content when another made the folder first.
    QDir().mkpath(folder);
    return folder + '/' + name;
}

}  // namespace kelvo::test
