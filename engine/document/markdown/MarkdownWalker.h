#pragma once

#include <functional>
#include <string_view>

#include "MarkdownRun.h"

namespace kelvo {

/// Parses GitHub-flavoured Markdown (tables, strikethrough, autolinks) and calls `visit` for
/// every text run in order. Iterative, so deep nesting cannot exhaust the stack.
/// Throws ConvertError when the parser cannot run at all.
void walkMarkdown(std::string_view source, const std::function<void(const MarkdownRun&)>& visit);

}  // namespace kelvo
