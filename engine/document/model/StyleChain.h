#pragma once

// Named styles that inherit from a parent style, as Word and OpenDocument both keep them.

#include <QString>
#include <map>
#include <vector>

#include "RichLimits.h"
#include "RunLook.h"

namespace kelvo::StyleChain {

/// The style named `name` and its ancestors, nearest first; a cycle or an overlong chain
/// stops at the chain limit. `parentOf` gives a style's parent name (empty for none).
template <typename Style, typename ParentOf>
std::vector<const Style*> of(const std::map<QString, Style>& styles, const QString& name,
                             ParentOf parentOf) {
    std::vector<const Style*> chain;
    QString at = name;
    while (!at.isEmpty() && static_cast<int>(chain.size()) < RichLimits::maxStyleChain) {
        const auto found = styles.find(at);
        if (found == styles.end()) {
            break;
        }
        chain.push_back(&found->second);
        at = parentOf(found->second);
    }
    return chain;
}

/// The look a style gives, its ancestors' looks overlaid from the farthest in.
template <typename Style, typename ParentOf>
RunLook lookOf(const std::map<QString, Style>& styles, const QString& name, ParentOf parentOf) {
    const auto chain = of(styles, name, parentOf);
    RunLook look;
    for (auto style = chain.rbegin(); style != chain.rend(); ++style) {
        look = look.overlaidWith((*style)->look);
    }
    return look;
}

/// The heading level of the nearest style in the chain that has one; 0 for none.
template <typename Style, typename ParentOf>
int headingLevelOf(const std::map<QString, Style>& styles, const QString& name, ParentOf parentOf) {
    for (const Style* style : of(styles, name, parentOf)) {
        if (style->headingLevel > 0) {
            return style->headingLevel;
        }
    }
    return 0;
}

}  // namespace kelvo::StyleChain
