/*
 * Turns Markdown source into a QTextDocument in one pass. The walker hands over runs of
 * characters; the blocks around each run are reduced to a RunStyle, which together with the run's
 * inline intent picks a cached font, and the text goes in at a single cursor. Block breaks come
 * from comparing the identity of a run's innermost block with that of the run before, so that
 * identity and whether anything has been inserted are carried from run to run, besides the font
 * cache.
 */
#include "MarkdownRenderer.h"

#include <QTextCursor>
#include <map>
#include <optional>
#include <tuple>

#include "MarkdownStyle.h"
#include "MarkdownWalker.h"
#include "TextFaces.h"

namespace kelvo {

namespace {

// What the enclosing blocks of one run ask for.
struct RunStyle {
    double size = MarkdownStyle::bodySize;
    bool heading = false;
    bool code = false;
    QString prefix;
};

QString fromView(std::u16string_view text) {
    // A QChar is one UTF-16 unit, so the view's data can be read as QChars; the length is passed
    // because a view need not end in a null.
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Components are walked innermost first, so the outermost list item and header win.
RunStyle styleOf(const MarkdownRun& run) {
    // This is settled over all components first, since an item is met before the list around it.
    // One ordered list anywhere around the run numbers the item, even when a bullet list is nested
    // inside it.
    bool ordered = false;
    for (const BlockComponent& component : run.components) {
        ordered = ordered || component.kind == BlockKind::orderedList;
    }
    RunStyle style;
    for (const BlockComponent& component : run.components) {
        switch (component.kind) {
            case BlockKind::header:
                style.heading = true;
                style.size = MarkdownStyle::headingSize(component.value);
                break;
            case BlockKind::listItem:
                style.prefix = ordered ? QString::number(component.value) +
                                             fromView(MarkdownStyle::numberSeparator)
                                       : fromView(MarkdownStyle::bullet);
                break;
            case BlockKind::codeBlock:
                style.code = true;
                break;
            case BlockKind::blockQuote:
                // An item prefix met earlier is kept, while an item met after the quote overwrites
                // the quote's indent.
                if (style.prefix.isEmpty()) {
                    style.prefix = fromView(MarkdownStyle::quoteIndent);
                }
                break;
            default:
                break;
        }
    }
    return style;
}

// Font look-ups go through the font database; a long document asks for few distinct faces.
class FaceCache {
  public:
    // The returned reference stays valid while the cache lives, as a std::map does not move its
    // nodes on insertion.
    const QFont& face(double size, bool bold, bool monospaced, bool italic) {
        const auto key = std::make_tuple(size, bold, monospaced, italic);
        auto found = faces_.find(key);
        if (found == faces_.end()) {
            QFont font = monospaced ? TextFaces::monospaced(size - MarkdownStyle::codeShrink, bold)
                                    : TextFaces::proportional(size, bold);
            if (italic) {
                font = TextFaces::italicOf(font);
            }
            found = faces_.emplace(key, font).first;
        }
        return found->second;
    }

  private:
    std::map<std::tuple<double, bool, bool, bool>, QFont> faces_;
};

}  // namespace

void ConvertEngine::markdown(std::string_view source, QTextDocument& text) {
    text.clear();
    text.setUndoRedoEnabled(false);
    QTextCursor cursor(&text);
    QTextCharFormat prefixFormat;
    prefixFormat.setFont(TextFaces::system(MarkdownStyle::prefixSize));
    FaceCache faces;
    std::optional<long> lastBlock;
    bool started = false;

    walkMarkdown(source, [&](const MarkdownRun& run) {
        const RunStyle style = styleOf(run);
        std::optional<long> block;
        if (!run.components.empty()) {
            block = run.components.front().identity;
        }
        // Runs of one block, such as plain and bold words in a paragraph, share an identity and
        // are joined without a break. Neighbouring runs without components compare equal too, both
        // being empty optionals.
        if (block != lastBlock) {
            if (started) {
                // The default format keeps the break from taking on the link or font of the text
                // before it.
                cursor.insertText(fromView(style.code ? MarkdownStyle::codeBlockBreak
                                                      : MarkdownStyle::blockBreak),
                                  QTextCharFormat());
            }
            if (!style.prefix.isEmpty()) {
                cursor.insertText(style.prefix, prefixFormat);
                started = true;
            }
            lastBlock = block;
        }
        const bool bold = style.heading || (run.inlineIntent & InlineIntent::stronglyEmphasized);
        const bool monospaced = style.code || (run.inlineIntent & InlineIntent::code);
        const bool italic = run.inlineIntent & InlineIntent::emphasized;
        QTextCharFormat format;
        format.setFont(faces.face(style.size, bold, monospaced, italic));
        if (!run.link.empty()) {
            format.setAnchor(true);
            format.setAnchorHref(fromUtf8(run.link));
        }
        cursor.insertText(fromUtf8(run.characters), format);
        started = true;
    });
}

}  // namespace kelvo
