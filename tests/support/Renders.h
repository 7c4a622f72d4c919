#pragma once

#include <QString>

namespace kelvo::test {

/// Where a test keeps a picture it drew or a screenshot it took, to be looked at: the renders
/// folder of the build, made when first asked for.
QString renderFile(const QString& name);

}  // namespace kelvo::test
