#pragma once

// Heading levels from the names word processors give their built-in styles.

#include <QString>

namespace kelvo::HeadingNames {

/// 1 to 6 for "heading 1" ... "Heading 9" (deeper levels count as 6) and for "Title"; 0 for
/// any other style name.
int levelOf(const QString& styleName);

}  // namespace kelvo::HeadingNames
