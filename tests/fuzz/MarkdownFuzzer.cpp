// Markdown from anywhere through the walker and the renderer into styled text.

#include <QTextDocument>
#include <string_view>

#include "FuzzMain.h"
#include "engine/document/markdown/MarkdownRenderer.h"
#include "engine/document/markdown/MarkdownWalker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view source = kelvo::fuzz::bytesOf(data, size);
    kelvo::fuzz::parseGuarded([&] {
        std::size_t runs = 0;
        kelvo::walkMarkdown(source, [&](const kelvo::MarkdownRun&) { ++runs; });
        QTextDocument text;
        kelvo::ConvertEngine::markdown(source, text);
    });
    return 0;
}
