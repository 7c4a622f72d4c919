#include "PageFrame.h"

#include <QVariant>

Q_DECLARE_METATYPE(kelvo::PageFrame)

namespace kelvo {

namespace {

// A dynamic property of the document object, so that the frame travels with the text through
// every reader and writer without changing their signatures.
constexpr const char* propertyName = "kelvoPageFrame";

}  // namespace

void setPageFrame(QTextDocument& text, const PageFrame& frame) {
    text.setProperty(propertyName, QVariant::fromValue(frame));
}

PageFrame pageFrameOf(const QTextDocument& text) {
    const QVariant kept = text.property(propertyName);
    return kept.canConvert<PageFrame>() ? kept.value<PageFrame>() : PageFrame{};
}

}  // namespace kelvo
