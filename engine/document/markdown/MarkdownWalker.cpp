/*
 * Turns Markdown source into a flat series of text runs, each carrying the blocks, inline traits
 * and link around it. The source is parsed whole into a cmark tree, then one loop steps through
 * the tree's enter and exit events. Block events push and pop a stack in Walk, inline events move
 * counters or a stack of links, and nodes with text hand the visitor a run built from that state.
 * Pushes and pops must balance, so blocks for which cmark reports no exit are closed on the spot.
 */
#include "MarkdownWalker.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConvertError.h"
#include "engine/core/FreeWith.h"

namespace kelvo {

namespace {

using Parser = Owned<cmark_parser, cmark_parser_free>;
using Node = Owned<cmark_node, cmark_node_free>;
using Iterator = Owned<cmark_iter, cmark_iter_free>;

const char* const extensionNames[] = {"table", "strikethrough", "autolink"};

// A soft break reads as a blank; a hard break stays a line break inside its paragraph.
constexpr std::string_view softBreak = " ";
constexpr std::string_view hardBreak = "\u2028";

// Registration has to come first, because the extensions are looked up by name in cmark's
// registry. The caller owns the returned root, which outlives the parser freed here.
Node parse(std::string_view source) {
    cmark_gfm_core_extensions_ensure_registered();
    Parser parser(cmark_parser_new(CMARK_OPT_DEFAULT));
    if (!parser) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't read this Markdown"));
    }
    for (const char* name : extensionNames) {
        // A name the registry does not know is skipped, so its syntax stays plain text instead of
        // failing the conversion.
        if (cmark_syntax_extension* extension = cmark_find_syntax_extension(name)) {
            cmark_parser_attach_syntax_extension(parser.get(), extension);
        }
    }
    cmark_parser_feed(parser.get(), source.data(), source.size());
    Node root(cmark_parser_finish(parser.get()));
    if (!root) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't read this Markdown"));
    }
    return root;
}

// cmark returns null for the literal of a node that has none, and a string_view must not be built
// from null. The view borrows the node's memory.
std::string_view textOf(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

// The closing line feed of a code or HTML block ends the block; it is not part of its text.
std::string_view withoutFinalLineFeed(std::string_view text) {
    // Takes off every line feed at the end, not just one, so a block of nothing but line feeds
    // becomes empty and yields no run.
    while (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    return text;
}

// The block kind of a node, or false for nodes that are not blocks of a run (the document).
bool blockKindOf(cmark_node* node, BlockKind& kind) {
    switch (cmark_node_get_type(node)) {
        case CMARK_NODE_PARAGRAPH:
            kind = BlockKind::paragraph;
            return true;
        case CMARK_NODE_HEADING:
            kind = BlockKind::header;
            return true;
        case CMARK_NODE_LIST:
            kind = cmark_node_get_list_type(node) == CMARK_ORDERED_LIST ? BlockKind::orderedList
                                                                        : BlockKind::unorderedList;
            return true;
        case CMARK_NODE_ITEM:
            kind = BlockKind::listItem;
            return true;
        case CMARK_NODE_CODE_BLOCK:
            kind = BlockKind::codeBlock;
            return true;
        case CMARK_NODE_BLOCK_QUOTE:
            kind = BlockKind::blockQuote;
            return true;
        case CMARK_NODE_THEMATIC_BREAK:
            kind = BlockKind::thematicBreak;
            return true;
        case CMARK_NODE_HTML_BLOCK:
            kind = BlockKind::htmlBlock;
            return true;
        default:
            break;
    }
    // Extension nodes get their type numbers at registration, so they cannot be case labels and
    // are told apart by type name.
    const std::string_view type = textOf(cmark_node_get_type_string(node));
    if (type == "table") {
        kind = BlockKind::table;
        return true;
    }
    if (type == "table_header") {
        kind = BlockKind::tableHeaderRow;
        return true;
    }
    if (type == "table_row") {
        kind = BlockKind::tableRow;
        return true;
    }
    if (type == "table_cell") {
        kind = BlockKind::tableCell;
        return true;
    }
    if (cmark_node_get_type(node) == CMARK_NODE_CUSTOM_BLOCK ||
        cmark_node_get_type(node) == CMARK_NODE_FOOTNOTE_DEFINITION) {
        // Reported as blocks so that they get an identity of their own, which keeps their text
        // apart from the neighbouring blocks.
        kind = BlockKind::paragraph;
        return true;
    }
    return false;
}

// The characters of the inline nodes under `node`, as a picture's description.
std::string plainTextOf(cmark_node* node) {
    std::string text;
    const Iterator iterator(cmark_iter_new(node));
    if (!iterator) {
        return text;
    }
    cmark_event_type event;
    while ((event = cmark_iter_next(iterator.get())) != CMARK_EVENT_DONE) {
        cmark_node* inner = cmark_iter_get_node(iterator.get());
        // The nodes read below are leaves, which cmark reports once, on entering; exits come from
        // containers and carry no text.
        if (event != CMARK_EVENT_ENTER) {
            continue;
        }
        const cmark_node_type type = cmark_node_get_type(inner);
        if (type == CMARK_NODE_TEXT || type == CMARK_NODE_CODE) {
            text += textOf(cmark_node_get_literal(inner));
        } else if (type == CMARK_NODE_SOFTBREAK || type == CMARK_NODE_LINEBREAK) {
            text += ' ';
        }
    }
    return text;
}

// cmark sends an enter event but no exit event for these kinds, so walkMarkdown closes them
// itself. One left out would stay on the stack and shift every later pop by one block.
bool isLeafBlock(cmark_node* node) {
    const cmark_node_type type = cmark_node_get_type(node);
    return type == CMARK_NODE_CODE_BLOCK || type == CMARK_NODE_HTML_BLOCK ||
           type == CMARK_NODE_THEMATIC_BREAK;
}

// The walk's state: the open blocks outermost first, the open inline spans, and the scratch
// list that hands the blocks to the visitor innermost first.
class Walk {
  public:
    explicit Walk(const std::function<void(const MarkdownRun&)>& visit) : visit_(visit) {}

    // Pushes a block with its number worked out from its parent. The parent's counter moves on
    // before the push, because push_back may move the elements and leave the reference dangling.
    void enterBlock(cmark_node* node, BlockKind kind) {
        int value = 0;
        char alignment = 0;
        const bool inner = kind == BlockKind::listItem || kind == BlockKind::tableRow ||
                           kind == BlockKind::tableHeaderRow || kind == BlockKind::tableCell;
        if (kind == BlockKind::header) {
            value = cmark_node_get_heading_level(node);
        } else if (kind == BlockKind::table) {
            value = cmark_gfm_extensions_get_table_columns(node);
            alignments_ = cmark_gfm_extensions_get_table_alignments(node);
        } else if (inner && !open_.empty()) {
            // Items count within their list, rows within their table, cells within their row.
            Open& parent = open_.back();
            value = parent.itemsSeen;
            if (kind == BlockKind::listItem) {
                // In an ordered list starting at 3, the second item gets 1 + 3 = 4. Bullet items
                // count from 1, while rows and cells keep the bare index from 0.
                value += parent.component.kind == BlockKind::orderedList ? parent.start : 1;
            }
            // At a cell the top of the stack is its row and the entry below that the table, hence
            // size minus 2. With a single block open the subtraction wraps to a huge index, which
            // tableColumns answers with 0, so alignments_ is not read.
            if (kind == BlockKind::tableCell && alignments_ &&
                value < tableColumns(open_.size() - 2)) {
                alignment = static_cast<char>(alignments_[value]);
            }
            ++parent.itemsSeen;
        }
        Open opened{{kind, nextIdentity_++, value, alignment}, 0, 0};
        if (kind == BlockKind::table) {
            // The header row is a child like the others: a header and two body rows give 3.
            for (cmark_node* row = cmark_node_first_child(node); row; row = cmark_node_next(row)) {
                ++opened.component.rows;
            }
        }
        if (kind == BlockKind::orderedList) {
            opened.start = cmark_node_get_list_start(node);
        }
        open_.push_back(opened);
    }

    void exitBlock() { open_.pop_back(); }

    void emit(std::string_view characters, unsigned inlineIntent) {
        if (!characters.empty()) {
            emitAlways(characters, inlineIntent, {});
        }
    }

    // Also without characters: the start of a cell or a rule, a picture without description.
    void emitAlways(std::string_view characters, unsigned inlineIntent, std::string_view image) {
        // The span given to the visitor points into this scratch list, which the next run
        // overwrites.
        innermostFirst_.clear();
        for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
            innermostFirst_.push_back(it->component);
        }
        const std::string_view link = links_.empty() ? std::string_view() : links_.back();
        visit_(MarkdownRun{characters, innermostFirst_, inlineIntent, link, image});
    }

    std::vector<std::string>& links() { return links_; }

  private:
    struct Open {
        BlockComponent component;
        int start;      // first ordinal of an ordered list
        int itemsSeen;  // items of a list so far
    };

    // The column count of the table open at `index`, 0 when none is.
    int tableColumns(std::size_t index) const {
        return index < open_.size() && open_[index].component.kind == BlockKind::table
                   ? open_[index].component.value
                   : 0;
    }

    const std::function<void(const MarkdownRun&)>& visit_;
    std::vector<Open> open_;
    // A GFM cell holds only inline content, so tables do not nest and one pointer is enough; the
    // next table replaces it.
    const uint8_t* alignments_ = nullptr;  // of the open table, owned by its node
    std::vector<BlockComponent> innermostFirst_;
    std::vector<std::string> links_;
    long nextIdentity_ = 1;
};

}  // namespace

void walkMarkdown(std::string_view source, const std::function<void(const MarkdownRun&)>& visit) {
    const Node root = parse(source);
    const Iterator iterator(cmark_iter_new(root.get()));
    if (!iterator) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't read this Markdown"));
    }
    Walk walk(visit);
    // Depths instead of flags, since emphasis can nest: when the inner of two spans closes, the
    // count drops from 2 to 1 and the text stays emphasized.
    int emphasis = 0;
    int strong = 0;
    int code = 0;
    int strikethrough = 0;
    const auto intent = [&] {
        return (emphasis > 0 ? InlineIntent::emphasized : 0u) |
               (strong > 0 ? InlineIntent::stronglyEmphasized : 0u) |
               (code > 0 ? InlineIntent::code : 0u) |
               (strikethrough > 0 ? InlineIntent::strikethrough : 0u);
    };

    cmark_event_type event;
    while ((event = cmark_iter_next(iterator.get())) != CMARK_EVENT_DONE) {
        cmark_node* node = cmark_iter_get_node(iterator.get());
        const bool entering = event == CMARK_EVENT_ENTER;
        const int step = entering ? 1 : -1;
        BlockKind kind;
        if (blockKindOf(node, kind)) {
            if (!entering) {
                walk.exitBlock();
                continue;
            }
            walk.enterBlock(node, kind);
            // A cell's text follows in further runs with the same identity. A rule has no literal,
            // so the emit below adds no second run for it.
            if (kind == BlockKind::tableCell || kind == BlockKind::thematicBreak) {
                walk.emitAlways({}, intent(), {});
            }
            if (isLeafBlock(node)) {
                walk.emit(withoutFinalLineFeed(textOf(cmark_node_get_literal(node))), intent());
                walk.exitBlock();
            }
            continue;
        }
        switch (cmark_node_get_type(node)) {
            case CMARK_NODE_TEXT:
            case CMARK_NODE_HTML_INLINE:
                walk.emit(textOf(cmark_node_get_literal(node)), intent());
                break;
            case CMARK_NODE_CODE:
                // A code span is a leaf without an exit event, so the trait is raised around this
                // one run.
                ++code;
                walk.emit(textOf(cmark_node_get_literal(node)), intent());
                --code;
                break;
            case CMARK_NODE_SOFTBREAK:
                walk.emit(softBreak, intent());
                break;
            case CMARK_NODE_LINEBREAK:
                walk.emit(hardBreak, intent());
                break;
            case CMARK_NODE_EMPH:
                emphasis += step;
                break;
            case CMARK_NODE_STRONG:
                strong += step;
                break;
            case CMARK_NODE_IMAGE: {
                // One run for the picture, its description as characters; the description's
                // own nodes are passed over.
                const std::string description = plainTextOf(node);
                walk.emitAlways(description, intent(), textOf(cmark_node_get_url(node)));
                // The reset makes the picture's exit the current event, so the next step moves on
                // past it. This case therefore runs once for each picture, and emphasis or links
                // inside the description leave the walk's state alone.
                cmark_iter_reset(iterator.get(), node, CMARK_EVENT_EXIT);
                break;
            }
            case CMARK_NODE_LINK:
                if (entering) {
                    walk.links().emplace_back(textOf(cmark_node_get_url(node)));
                } else {
                    walk.links().pop_back();
                }
                break;
            default:
                // Strikethrough is an extension node, known by name like the table nodes. Other
                // nodes that land here, the document among them, change no state.
                if (textOf(cmark_node_get_type_string(node)) == "strikethrough") {
                    strikethrough += step;
                }
                break;
        }
    }
}

}  // namespace kelvo
