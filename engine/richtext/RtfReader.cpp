/*
 * Turns RTF bytes into styled paragraphs in one forward pass. run() splits the input into braces,
 * control words, control symbols and text bytes, and their handlers change the state of the
 * innermost group, which is copied at an opening brace and dropped at the closing one. Text
 * gathers in two buffers until flush() sends it where the group's destination says, so a flush has
 * to come before the state that text was read under changes. Fonts, colours and heading styles are
 * looked up when a word refers to them, so their tables must stand before the text that uses them.
 */
#include "RtfReader.h"

#include <QColor>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "../core/ConvertError.h"
#include "CodePages.h"
#include "FieldInstructions.h"
#include "HeadingNames.h"
#include "RichLimits.h"
#include "StyledTextBuilder.h"

namespace kelvo {

namespace {

// What becomes of the characters in a group. A new group starts with its parent's destination, and
// a control word inside it can then change it for that group and the groups opened later within
// it.
enum class Destination { text, skip, fontTable, colourTable, styleSheet, fieldInstruction };

// The settings that end with their group. openGroup() copies the whole struct and closeGroup()
// drops the copy, which is how a closing brace restores the earlier formatting; a setting that
// must outlive its group belongs in Parser instead.
struct GroupState {
    Destination destination = Destination::text;
    QTextCharFormat format;
    int fontCodePage = 0;  // 0: the document's code page
    int unicodeSkip = 1;   // \ucN: fallback characters after each \u
    bool hidden = false;
    // Kept apart from `format` because \plain replaces the format, and a link must survive that;
    // emitText() joins the two.
    QString href;
    QTextBlockFormat paragraph;  // paragraph properties are scoped by groups too
};

// One font table entry. A code page of 0 leaves the choice to the document's code page, as in
// GroupState.
struct Font {
    QString name;
    int codePage = 0;
};

// Destinations whose content is not part of the visible text.
const std::set<std::string_view> skippedDestinations = {"annotation",   "atnauthor",
                                                        "atndate",      "atnid",
                                                        "author",       "background",
                                                        "bkmkend",      "bkmkstart",
                                                        "buptim",       "colorschememapping",
                                                        "comment",      "company",
                                                        "creatim",      "datastore",
                                                        "docvar",       "doccomm",
                                                        "filetbl",      "footer",
                                                        "footerf",      "footerl",
                                                        "footerr",      "footnote",
                                                        "ftncn",        "ftnsep",
                                                        "ftnsepc",      "generator",
                                                        "header",       "headerf",
                                                        "headerl",      "headerr",
                                                        "info",         "keywords",
                                                        "latentstyles", "listoverridetable",
                                                        "listtable",    "manager",
                                                        "mmathPr",      "nonshppict",
                                                        "object",       "objdata",
                                                        "operator",     "pgdsctbl",
                                                        "pict",         "pn",
                                                        "printim",      "private",
                                                        "revtbl",       "revtim",
                                                        "rsidtbl",      "shp",
                                                        "shpinst",      "subject",
                                                        "tc",           "template",
                                                        "themedata",    "title",
                                                        "txe",          "userprops",
                                                        "xe",           "xmlnstbl"};

// Control words that stand for one character. textWord() looks here after its own table, so they
// count in the text destination and are dropped in tables and field instructions.
const std::map<std::string_view, char16_t> symbolWords = {
    {"bullet", u'\u2022'},    {"emdash", u'\u2014'},  {"endash", u'\u2013'},
    {"lquote", u'\u2018'},    {"rquote", u'\u2019'},  {"ldblquote", u'\u201C'},
    {"rdblquote", u'\u201D'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'},
    {"qmspace", u'\u2005'},   {"zwj", u'\u200D'},     {"zwnj", u'\u200C'},
    {"tab", u'\t'},
};

/// The number after a control word, when it has one.
struct WordValue {
    // Without a number `value` stays 0, so a handler that reads just the value takes a bare \cf as
    // \cf0. on() needs this flag to tell \b, which turns bold on, from \b0, which turns it off.
    bool given = false;
    long value = 0;

    /// A toggle such as \b is on without a number and off with 0.
    bool on() const { return !given || value != 0; }
    int number() const { return static_cast<int>(value); }
    /// The number read as twips, in points, within what Word allows.
    double pointsFromTwips() const { return std::clamp(value, 0L, 31680L) / 20.0; }
};

class Parser {
  public:
    Parser(std::string_view bytes, QTextDocument& text) : bytes_(bytes), out_(text) {
        // The base group, below the document's own. closeGroup() refuses to pop it, so state() has
        // a group to return even after stray closing braces.
        groups_.emplace_back();
    }

    void run();

  private:
    GroupState& state() { return groups_.back(); }
    void openGroup();
    void closeGroup();
    void controlWord(std::string_view word, bool hasValue, long value);
    // Each destination has a table from control word to what it does there.
    using WordTable = std::unordered_map<std::string_view, void (*)(Parser&, WordValue)>;
    static const WordTable& destinationWords();
    static const WordTable& colourTableWords();
    static const WordTable& styleSheetWords();
    static const WordTable& fontTableWords();
    static const WordTable& textWords();
    /// Runs what `table` holds for `word`; false when it holds nothing.
    bool applyWord(const WordTable& table, std::string_view word, WordValue parameter);
    void textWord(std::string_view word, WordValue parameter);
    void useFont(int number);
    void useColour(long index);
    void controlSymbol(char symbol);
    void textByte(char byte);
    void unicode(char16_t code);
    void flush();
    void emitText(const QString& characters);
    void endParagraph();
    void finishFontEntry();
    void finishStyleEntry();
    void finishFieldInstruction();
    int codePage() const;
    bool consumeFallback();

    std::string_view bytes_;
    // The next byte to read. run() moves it on, and \bin moves it past its data.
    std::size_t at_ = 0;
    StyledTextBuilder out_;
    std::vector<GroupState> groups_;
    // Raw bytes not decoded yet. They are kept together so that a character written as two \'XX
    // escapes in a double-byte code page is decoded whole.
    std::string pendingBytes_;
    // Decoded text waiting for flush(). It precedes whatever is in pendingBytes_, so the bytes
    // must be decoded and appended before anything else is added here.
    QString pendingText_;
    int documentCodePage_ = 1252;
    // The number given by \deff. It is kept as a number and looked up at \plain, because \deff
    // comes before the font table in the header.
    int defaultFont_ = -1;
    std::map<int, Font> fonts_;
    int fontEntry_ = 0;
    QString fontName_;
    int fontEntryCodePage_ = 0;
    // Colours by their place in the table; an entry without components is empty and means the
    // automatic colour.
    std::vector<std::optional<QColor>> colours_;
    std::map<int, int> headingOfStyle_;  // paragraph style number -> heading level
    // The number of the style being read; 0 until \s gives one, and -1 for a style that isn't a
    // paragraph style.
    int styleEntry_ = 0;
    // The heading level from \outlinelevel, already counted from 1, so 0 means the entry gave
    // none.
    int styleOutline_ = 0;
    QString styleName_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourGiven_ = false;
    QString fieldInstruction_;
    // The target found by the last field instruction. It sits here and not in the group because
    // \fldinst and \fldrslt are sibling groups, and the first is gone when the second opens.
    QString fieldHref_;
    // Set by \* and taken by the next control word, which is skipped as a destination if it isn't
    // one the parser knows.
    bool starPending_ = false;
    int fallbackLeft_ = 0;
    // A cell has ended and its tab is still owed. The tab is written when more text follows and
    // forgotten at the end of the row, so "a\cell b\cell\row" gives "a", a tab and "b" with no tab
    // at the end.
    bool cellPending_ = false;
};

int Parser::codePage() const {
    const int page = groups_.back().fontCodePage;
    return page != 0 ? page : documentCodePage_;
}

void Parser::flush() {
    // The bytes are decoded with the current group's code page, so this must run before a font
    // change or a brace alters it.
    if (!pendingBytes_.empty()) {
        pendingText_ += CodePages::decode(pendingBytes_, codePage());
        pendingBytes_.clear();
    }
    if (pendingText_.isEmpty()) {
        return;
    }
    const GroupState& current = groups_.back();
    switch (current.destination) {
        case Destination::text:
            if (!current.hidden) {
                emitText(pendingText_);
            }
            break;
        case Destination::fontTable:
            fontName_ += pendingText_;
            break;
        case Destination::styleSheet:
            styleName_ += pendingText_;
            break;
        case Destination::fieldInstruction:
            fieldInstruction_ += pendingText_;
            break;
        default:
            break;
    }
    pendingText_.clear();
}

void Parser::emitText(const QString& characters) {
    // The flag is cleared before the tab goes out, so one pending cell gives one tab. The tab
    // takes the group's format without the link, which is added to a copy further down.
    if (cellPending_) {
        cellPending_ = false;
        out_.add(QStringLiteral("\t"), state().format);
    }
    QTextCharFormat format = state().format;
    if (!state().href.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(state().href);
    }
    out_.setParagraphFormat(state().paragraph);
    out_.add(characters, format);
}

void Parser::endParagraph() {
    // Flushed before the pending cell is forgotten, so that text in the row's last cell still gets
    // the tab in front of it.
    flush();
    cellPending_ = false;
    out_.setParagraphFormat(state().paragraph);
    out_.endParagraph();
}

void Parser::openGroup() {
    flush();
    // The count includes the base group, so maxNesting groups may be open at once and the next
    // opening brace throws. Without a limit a file of nothing but braces would grow the stack with
    // its length.
    if (static_cast<int>(groups_.size()) > RichLimits::maxNesting) {
        throw ConvertError("This document is nested too deeply to read");
    }
    groups_.push_back(groups_.back());
    fallbackLeft_ = 0;
}

void Parser::closeGroup() {
    flush();
    fallbackLeft_ = 0;
    if (groups_.size() <= 1) {
        return;  // a stray closing brace; the document goes on
    }
    // Two groups left means the outermost one is closing. This has to come before the pop, which
    // would leave the paragraph with the base group's properties.
    if (groups_.size() == 2 && !out_.paragraphEmpty()) {
        endParagraph();  // the document ends: its last paragraph keeps its own properties
    }
    const Destination closing = groups_.back().destination;
    groups_.pop_back();
    const Destination parent = groups_.back().destination;
    // An entry is a group inside the table's group, so both have the table's destination. When the
    // table itself closes, its parent has another one and no entry is finished.
    if (closing == Destination::fontTable && parent == Destination::fontTable) {
        finishFontEntry();
    } else if (closing == Destination::styleSheet && parent == Destination::styleSheet) {
        finishStyleEntry();
    } else if (closing == Destination::fieldInstruction &&
               parent != Destination::fieldInstruction) {
        // The instruction is often split over inner groups, as in {\*\fldinst{HYPERLINK "..."}}.
        // Those close with a parent that is still an instruction and just add their text; the
        // outermost one has it complete.
        finishFieldInstruction();
    }
}

void Parser::finishFontEntry() {
    QString name = fontName_.trimmed();
    if (name.endsWith(u';')) {
        name.chop(1);
    }
    // "{\f0 Arial;}" arrives here twice, at its semicolon and at its brace. The second time the
    // name is empty and nothing is stored. If a number is defined again, the first definition
    // stands.
    if (!name.isEmpty() && !fonts_.count(fontEntry_)) {
        fonts_[fontEntry_] = {name, fontEntryCodePage_};
    }
    fontName_.clear();
    fontEntryCodePage_ = 0;
}

void Parser::finishStyleEntry() {
    if (styleEntry_ >= 0) {
        // An explicit outline level wins over the style's name. For "{\s1\outlinelevel0 heading
        // 1;}" styleOutline_ is 1, so style 1 is recorded as heading level 1 without asking about
        // the name.
        const int level = styleOutline_ > 0 ? styleOutline_ : HeadingNames::levelOf(styleName_);
        if (level > 0) {
            headingOfStyle_[styleEntry_] = level;
        }
    }
    styleEntry_ = 0;  // an entry without \s is the Normal style, number 0
    styleOutline_ = 0;
    styleName_.clear();
}

void Parser::finishFieldInstruction() {
    fieldHref_ = FieldInstructions::hyperlinkOf(fieldInstruction_);
    fieldInstruction_.clear();
}

// Counts off one fallback character and tells the caller to drop what it has. A text byte, a \'XX
// escape, or a control word or symbol that asks here counts as one.
bool Parser::consumeFallback() {
    if (fallbackLeft_ > 0) {
        --fallbackLeft_;
        return true;
    }
    return false;
}

void Parser::textByte(char byte) {
    // Comes before the destination is looked at, because a fallback character counts wherever it
    // stands, even in a font name.
    if (consumeFallback()) {
        return;
    }
    const Destination destination = state().destination;
    if (destination == Destination::skip) {
        return;
    }
    if (destination == Destination::colourTable) {
        // A semicolon ends a colour. In "{\colortbl;\red255\green0\blue0;}" the first one adds an
        // empty entry at index 0 and the second adds red at index 1, which is what \cf1 then
        // finds.
        if (byte == ';') {
            if (colourGiven_) {
                colours_.push_back(QColor(red_, green_, blue_));
            } else {
                colours_.push_back(std::nullopt);
            }
            red_ = green_ = blue_ = 0;
            colourGiven_ = false;
        }
        return;
    }
    if (destination == Destination::fontTable && byte == ';') {
        flush();
        finishFontEntry();
        return;
    }
    if (destination == Destination::styleSheet && byte == ';') {
        flush();
        finishStyleEntry();
        return;
    }
    // Stored undecoded, since a single byte may be half a character; flush() or unicode() decodes
    // the lot.
    pendingBytes_ += byte;
}

void Parser::unicode(char16_t code) {
    if (!pendingBytes_.empty()) {
        pendingText_ += CodePages::decode(pendingBytes_, codePage());
        pendingBytes_.clear();
    }
    pendingText_ += QChar(code);
    fallbackLeft_ = state().unicodeSkip;
}

void Parser::controlSymbol(char symbol) {
    switch (symbol) {
        case '\\':
        case '{':
        case '}':
            textByte(symbol);
            return;
        case '~':
            if (!consumeFallback()) {
                // Sends out the bytes before the space first; otherwise they would be decoded
                // later and land after it.
                flush();
                pendingText_ += QChar::Nbsp;
            }
            return;
        case '_':
            if (!consumeFallback()) {
                flush();
                pendingText_ += QChar(0x2011);
            }
            return;
        case '*':
            starPending_ = true;
            return;
        case '\n':
        case '\r':
            // A backslash before a line end means \par, but in a table or a skipped group it must
            // not end a paragraph of the text.
            if (state().destination == Destination::text) {
                endParagraph();
            }
            return;
        default:
            consumeFallback();  // \- optional hyphen, \: and \| are dropped
            return;
    }
}

void Parser::controlWord(std::string_view word, bool hasValue, long value) {
    const bool star = std::exchange(starPending_, false);
    const WordValue parameter{hasValue, value};
    if (word == "u" && hasValue) {
        // RTF writes the code as a signed 16-bit number, so values from 32768 up appear negative:
        // -10179 + 65536 = 55357, which is D83D.
        unicode(static_cast<char16_t>(value < 0 ? value + 65536 : value));
        return;
    }
    if (word == "bin") {
        // Binary data follows; skip it without reading it as text.
        const std::size_t length = hasValue && value > 0 ? static_cast<std::size_t>(value) : 0;
        // Handled before the fallback check, since the data has to be jumped over even when the
        // word itself would be dropped; its bytes may contain braces. A length beyond the input
        // stops at its end.
        at_ = std::min(bytes_.size(), at_ + length);
        return;
    }
    if (consumeFallback()) {
        return;
    }
    // Text read so far belongs to the state before this word, so it goes out before a handler can
    // change the font, format or destination.
    flush();
    // Tried before the star is considered, because \fldinst is normally written as \*\fldinst and
    // would otherwise be skipped.
    if (applyWord(destinationWords(), word, parameter)) {
        return;
    }
    // \listtext is not among the skipped words, so the list marker a writer spells out there stays
    // in the text.
    if (star || skippedDestinations.count(word)) {
        state().destination = Destination::skip;
        return;
    }
    switch (state().destination) {
        case Destination::colourTable:
            applyWord(colourTableWords(), word, parameter);
            return;
        case Destination::styleSheet:
            applyWord(styleSheetWords(), word, parameter);
            return;
        case Destination::fontTable:
            applyWord(fontTableWords(), word, parameter);
            return;
        case Destination::text:
            textWord(word, parameter);
            return;
        default:
            return;
    }
}

bool Parser::applyWord(const WordTable& table, std::string_view word, WordValue parameter) {
    const auto handler = table.find(word);
    if (handler == table.end()) {
        return false;
    }
    handler->second(*this, parameter);
    return true;
}

void Parser::textWord(std::string_view word, WordValue parameter) {
    if (applyWord(textWords(), word, parameter)) {
        return;
    }
    if (word.substr(0, 2) == "ul" && word != "ulc") {
        state().format.setFontUnderline(parameter.on());  // every underline style
    } else if (const auto symbol = symbolWords.find(word); symbol != symbolWords.end()) {
        emitText(QString(QChar(symbol->second)));
    }
}

void Parser::useFont(int number) {
    // A number missing from the font table leaves both the family and the code page as they were.
    if (const auto font = fonts_.find(number); font != fonts_.end()) {
        state().format.setFontFamilies({font->second.name});
        state().fontCodePage = font->second.codePage;
    }
}

// Words that open a destination or mark a field's parts; they count inside any destination.
const Parser::WordTable& Parser::destinationWords() {
    // Built on first use. The keys view string literals, so they stay valid, and the lambdas
    // capture nothing, as WordTable holds plain function pointers; that is why each is handed the
    // parser.
    static const WordTable table = {
        {"fonttbl", [](Parser& p, WordValue) { p.state().destination = Destination::fontTable; }},
        {"colortbl",
         [](Parser& p, WordValue) { p.state().destination = Destination::colourTable; }},
        {"stylesheet",
         [](Parser& p, WordValue) { p.state().destination = Destination::styleSheet; }},
        {"fldinst",
         [](Parser& p, WordValue) {
             p.state().destination = Destination::fieldInstruction;
             p.fieldInstruction_.clear();
         }},
        {"fldrslt",
         [](Parser& p, WordValue) {
             if (p.state().destination != Destination::skip) {
                 // The link belongs to the result's group, so text in groups nested in it is
                 // linked too and the link ends at the closing brace.
                 p.state().href = p.fieldHref_;
             }
         }},
        {"field", [](Parser& p, WordValue) { p.fieldHref_.clear(); }},
    };
    return table;
}

const Parser::WordTable& Parser::colourTableWords() {
    static const auto level = [](int& channel, Parser& p, WordValue parameter) {
        channel = static_cast<int>(std::clamp(parameter.value, 0L, 255L));
        p.colourGiven_ = true;
    };
    static const WordTable table = {
        {"red", [](Parser& p, WordValue v) { level(p.red_, p, v); }},
        {"green", [](Parser& p, WordValue v) { level(p.green_, p, v); }},
        {"blue", [](Parser& p, WordValue v) { level(p.blue_, p, v); }},
    };
    return table;
}

const Parser::WordTable& Parser::styleSheetWords() {
    // Character, section and table styles make no headings.
    static const auto notParagraphStyle = [](Parser& p, WordValue) { p.styleEntry_ = -1; };
    static const WordTable table = {
        {"s", [](Parser& p, WordValue v) { p.styleEntry_ = v.number(); }},
        {"cs", notParagraphStyle},
        {"ds", notParagraphStyle},
        {"ts", notParagraphStyle},
        {"outlinelevel",
         [](Parser& p, WordValue v) {
             // RTF counts outline levels from 0 and headings count from 1, so 0 to 5 become 1 to
             // 6. Deeper levels have no heading and are ignored.
             if (v.value >= 0 && v.value < 6) {
                 p.styleOutline_ = v.number() + 1;
             }
         }},
    };
    return table;
}

const Parser::WordTable& Parser::fontTableWords() {
    static const WordTable table = {
        {"f", [](Parser& p, WordValue v) { p.fontEntry_ = v.number(); }},
        {"fcharset",
         [](Parser& p, WordValue v) { p.fontEntryCodePage_ = CodePages::ofCharset(v.number()); }},
        {"cpg", [](Parser& p, WordValue v) { p.fontEntryCodePage_ = v.number(); }},
    };
    return table;
}

const Parser::WordTable& Parser::textWords() {
    static const auto endsParagraph = [](Parser& p, WordValue) { p.endParagraph(); };
    static const auto startsCell = [](Parser& p, WordValue) { p.cellPending_ = true; };
    static const WordTable table = {
        // Document settings
        {"ansicpg", [](Parser& p, WordValue v) { p.documentCodePage_ = v.number(); }},
        {"mac", [](Parser& p, WordValue) { p.documentCodePage_ = 10000; }},
        {"pc", [](Parser& p, WordValue) { p.documentCodePage_ = 437; }},
        {"pca", [](Parser& p, WordValue) { p.documentCodePage_ = 850; }},
        {"deff", [](Parser& p, WordValue v) { p.defaultFont_ = v.number(); }},
        {"uc",
         [](Parser& p, WordValue v) {
             p.state().unicodeSkip = static_cast<int>(std::clamp(v.value, 0L, 16L));
         }},
        // Character formatting
        {"plain",
         [](Parser& p, WordValue) {
             p.state().format = QTextCharFormat();
             p.state().hidden = false;
             p.state().fontCodePage = 0;
             p.useFont(p.defaultFont_);
         }},
        {"b",
         [](Parser& p, WordValue v) {
             p.state().format.setFontWeight(v.on() ? QFont::Bold : QFont::Normal);
         }},
        {"i", [](Parser& p, WordValue v) { p.state().format.setFontItalic(v.on()); }},
        {"strike", [](Parser& p, WordValue v) { p.state().format.setFontStrikeOut(v.on()); }},
        {"striked", [](Parser& p, WordValue v) { p.state().format.setFontStrikeOut(v.on()); }},
        {"ulnone", [](Parser& p, WordValue) { p.state().format.setFontUnderline(false); }},
        {"v", [](Parser& p, WordValue v) { p.state().hidden = v.on(); }},
        {"f", [](Parser& p, WordValue v) { p.useFont(v.number()); }},
        {"fs",
         [](Parser& p, WordValue v) {
             // \fs counts half points, so \fs23 is 11.5 points. Zero, negative and larger values
             // keep the size in force.
             if (v.value > 0 && v.value <= 3276) {
                 p.state().format.setFontPointSize(v.value / 2.0);
             }
         }},
        {"cf", [](Parser& p, WordValue v) { p.useColour(v.value); }},
        {"super",
         [](Parser& p, WordValue) {
             p.state().format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
         }},
        {"sub",
         [](Parser& p, WordValue) {
             p.state().format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
         }},
        {"nosupersub",
         [](Parser& p, WordValue) {
             p.state().format.setVerticalAlignment(QTextCharFormat::AlignNormal);
         }},
        // Paragraphs and breaks
        {"par", endsParagraph},
        {"sect", endsParagraph},
        {"page", endsParagraph},
        {"row", endsParagraph},
        {"nestrow", endsParagraph},
        {"pard", [](Parser& p, WordValue) { p.state().paragraph = QTextBlockFormat(); }},
        {"ql", [](Parser& p, WordValue) { p.state().paragraph.setAlignment(Qt::AlignLeft); }},
        {"qc", [](Parser& p, WordValue) { p.state().paragraph.setAlignment(Qt::AlignHCenter); }},
        {"qr", [](Parser& p, WordValue) { p.state().paragraph.setAlignment(Qt::AlignRight); }},
        {"qj", [](Parser& p, WordValue) { p.state().paragraph.setAlignment(Qt::AlignJustify); }},
        {"sb",
         [](Parser& p, WordValue v) { p.state().paragraph.setTopMargin(v.pointsFromTwips()); }},
        {"sa",
         [](Parser& p, WordValue v) { p.state().paragraph.setBottomMargin(v.pointsFromTwips()); }},
        {"s",
         [](Parser& p, WordValue v) {
             // Just the heading level is taken from the style; its fonts and spacing are not read.
             // A style that isn't a heading leaves the level alone, and \pard is what clears it.
             const auto heading = p.headingOfStyle_.find(v.number());
             if (heading != p.headingOfStyle_.end()) {
                 p.state().paragraph.setHeadingLevel(heading->second);
             }
         }},
        {"outlinelevel",
         [](Parser& p, WordValue v) {
             if (v.value >= 0 && v.value < 6) {
                 p.state().paragraph.setHeadingLevel(v.number() + 1);
             }
         }},
        {"line", [](Parser& p, WordValue) { p.emitText(QString(QChar::LineSeparator)); }},
        {"cell", startsCell},
        {"nestcell", startsCell},
    };
    return table;
}

void Parser::useColour(long index) {
    // Index 0, a negative index, one past the table and an entry without components all fall back
    // to the default text colour.
    if (index > 0 && static_cast<std::size_t>(index) < colours_.size() && colours_[index]) {
        state().format.setForeground(*colours_[index]);
    } else {
        state().format.clearForeground();
    }
}

void Parser::run() {
    while (at_ < bytes_.size()) {
        const char c = bytes_[at_++];
        if (c == '{') {
            openGroup();
        } else if (c == '}') {
            closeGroup();
        } else if (c == '\\') {
            if (at_ >= bytes_.size()) {
                break;
            }
            const char next = bytes_[at_];
            if (std::isalpha(static_cast<unsigned char>(next))) {
                const std::size_t start = at_;
                while (at_ < bytes_.size() &&
                       std::isalpha(static_cast<unsigned char>(bytes_[at_]))) {
                    ++at_;
                }
                // Control words are at most 32 letters; longer ones match nothing.
                const std::string_view word =
                    bytes_.substr(start, std::min<std::size_t>(at_ - start, 33));
                bool negative = false;
                if (at_ < bytes_.size() && bytes_[at_] == '-') {
                    negative = true;
                    ++at_;
                }
                long value = 0;
                int digits = 0;
                while (at_ < bytes_.size() &&
                       std::isdigit(static_cast<unsigned char>(bytes_[at_]))) {
                    // Digits after the tenth are still read, so they don't turn up as text, but no
                    // longer change the value.
                    if (digits++ < 10) {
                        value = value * 10 + (bytes_[at_] - '0');
                    }
                    ++at_;
                }
                if (at_ < bytes_.size() && bytes_[at_] == ' ') {
                    ++at_;  // the delimiting space belongs to the control word
                }
                controlWord(word, digits > 0, negative ? -value : value);
            } else if (next == '\'') {
                at_ += 1;
                const auto hex = [&](std::size_t index) -> int {
                    if (index >= bytes_.size()) {
                        return -1;
                    }
                    const char h = bytes_[index];
                    if (h >= '0' && h <= '9')
                        return h - '0';
                    if (h >= 'a' && h <= 'f')
                        return h - 'a' + 10;
                    if (h >= 'A' && h <= 'F')
                        return h - 'A' + 10;
                    return -1;
                };
                // Two hex digits make one byte, so \'e9 is 14 * 16 + 9 = 233. It goes to
                // textByte() directly, so an escaped brace byte opens no group.
                const int high = hex(at_), low = hex(at_ + 1);
                if (high >= 0 && low >= 0) {
                    at_ += 2;
                    textByte(static_cast<char>(high * 16 + low));
                }
            } else {
                ++at_;
                controlSymbol(next);
            }
        } else if (c == '\r' || c == '\n') {
            // Line ends in the file just wrap the source; paragraphs come from control words.
            continue;
        } else {
            textByte(c);
        }
    }
    flush();
    // Ends the last paragraph when the input stops before its closing brace, or when text follows
    // it; otherwise closeGroup() has done so.
    if (!out_.paragraphEmpty()) {
        endParagraph();
    }
}

}  // namespace

bool RtfReader::looksLikeRtf(std::string_view bytes) {
    // Input shorter than five bytes gives a shorter view, which compares unequal.
    return bytes.substr(0, 5) == "{\\rtf";
}

void RtfReader::read(std::string_view bytes, QTextDocument& text) {
    // Checked before a Parser exists, so input of another kind throws with `text` untouched.
    if (!looksLikeRtf(bytes)) {
        throw ConvertError("This isn't an RTF document");
    }
    Parser(bytes, text).run();
}

}  // namespace kelvo
