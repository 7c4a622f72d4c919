/*
 * Turns the bytes of an RTF document into a QTextDocument. A Parser splits the input into braces,
 * control words, control symbols and text bytes. A stack of group states gives a group its own
 * copy of destination, story and formatting, so its changes end at its closing brace. Text waits
 * in pending buffers until it is flushed to the current destination, while tables of control words
 * change the state or act at once. Finished paragraphs gather in stories, which are written to the
 * document after the last byte, when page widths and endnotes are known.
 */
#include "RtfReader.h"

#include <QBuffer>
#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QUrl>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "RtfLists.h"
#include "RtfPicture.h"
#include "RtfStory.h"
#include "engine/core/ConvertError.h"
#include "engine/document/io/CodePages.h"
#include "engine/document/model/FieldInstructions.h"
#include "engine/document/model/HeadingNames.h"
#include "engine/document/model/Metafiles.h"
#include "engine/document/model/NoteMarks.h"
#include "engine/document/model/PageFrame.h"
#include "engine/document/model/PageSetup.h"
#include "engine/document/model/PictureBytes.h"
#include "engine/document/model/Pictures.h"
#include "engine/document/model/QtLengths.h"
#include "engine/document/model/RichLimits.h"
#include "engine/document/model/SectionColumns.h"
#include "engine/image/ImageLimits.h"

namespace kelvo {

namespace {

// Where the content of the current group goes. A new value needs a decision in textByte(), flush()
// and controlWord(): by default the bytes are gathered, the decoded text is then dropped, and
// control words that open no destination are ignored.
enum class Destination {
    text,
    skip,
    fontTable,
    colourTable,
    styleSheet,
    fieldInstruction,
    fieldResult,  // of a page field: its shown number is not kept
    picture,
    shape,
    shapeName,
    // Text here is dropped; what counts is a picture inside the property named pib.
    shapeValue,
    listTable,
    levelText,
    listOverrideTable,
    oldList,
    oldListBefore,
    oldListAfter,
    info,
    title,
};

/// Paragraph properties; groups scope them like character properties.
struct ParagraphState {
    QTextBlockFormat format;
    bool inTable = false;
    // Tells an alignment the document stated from Qt's default, which paragraphFormat() must leave
    // alone in right-to-left paragraphs.
    bool alignmentGiven = false;
    int lineSpacing = 0;  // \sl, in twips; negative for exactly
    bool lineMultiple = false;
    int listOverride = 0;  // \ls
    int listLevel = 0;     // \ilvl
    // Set when a \pn group closes inside text, and gone with the next \pard. A positive \ls takes
    // precedence over it.
    std::optional<RtfOldList> oldList;
};

// What a brace saves and restores. openGroup() copies the whole of it and closeGroup() drops the
// copy, so a property kept here ends with its group, while one kept in the Parser outlives it. The
// story pointer leads to a member of the Parser and owns nothing.
struct GroupState {
    Destination destination = Destination::text;
    RtfStory* story = nullptr;
    QTextCharFormat format;
    int fontCodePage = 0;  // 0: the document's code page
    int unicodeSkip = 1;   // \ucN: fallback characters after each \u
    bool hidden = false;
    QString href;
    ParagraphState paragraph;
};

// An entry of the font table. A code page of 0 leaves the choice to the document's own.
struct Font {
    QString name;
    int codePage = 0;
};

// Destinations whose content is not part of the visible text.
const std::set<std::string_view> skippedDestinations = {"aftncn",
                                                        "aftnsep",
                                                        "aftnsepc",
                                                        "annotation",
                                                        "atnauthor",
                                                        "atndate",
                                                        "atnid",
                                                        "author",
                                                        "background",
                                                        "bkmkend",
                                                        "bkmkstart",
                                                        "buptim",
                                                        "colorschememapping",
                                                        "comment",
                                                        "company",
                                                        "creatim",
                                                        "datastore",
                                                        "docvar",
                                                        "doccomm",
                                                        "filetbl",
                                                        "ftncn",
                                                        "ftnsep",
                                                        "ftnsepc",
                                                        "generator",
                                                        "keywords",
                                                        "latentstyles",
                                                        "listname",
                                                        "listtext",
                                                        "manager",
                                                        "mmathPr",
                                                        "nonesttables",
                                                        "nonshppict",
                                                        "object",
                                                        "objdata",
                                                        "operator",
                                                        "pgdsctbl",
                                                        "pnseclvl",
                                                        "pntext",
                                                        "printim",
                                                        "private",
                                                        "revtbl",
                                                        "revtim",
                                                        "rsidtbl",
                                                        "shprslt",

                                                        "subject",
                                                        "tc",
                                                        "template",
                                                        "themedata",
                                                        "txe",
                                                        "userprops",
                                                        "xe",
                                                        "xmlnstbl"};

// Control words that stand for a single character. textWord() looks here last, after its word
// tables, the border styles and the underline styles.
const std::map<std::string_view, char16_t> symbolWords = {
    {"bullet", u'\u2022'},    {"emdash", u'\u2014'},  {"endash", u'\u2013'},
    {"lquote", u'\u2018'},    {"rquote", u'\u2019'},  {"ldblquote", u'\u201C'},
    {"rdblquote", u'\u201D'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'},
    {"qmspace", u'\u2005'},   {"zwj", u'\u200D'},     {"zwnj", u'\u200C'},
    {"tab", u'\t'},
};

/// The number after a control word, when it has one.
struct WordValue {
    // Keeps \b apart from \b0: both have the value 0, but the first turns bold on.
    bool given = false;
    long value = 0;

    /// A toggle such as \b is on without a number and off with 0.
    bool on() const { return !given || value != 0; }
    // Narrowed to int without a range, so a caller that needs one sets it itself, as \levelstartat
    // does with its lower bound of 0.
    int number() const { return static_cast<int>(value); }
    /// The number read as twips, in pixels, within what Word allows.
    double pixelsFromTwips() const {
        // A negative number becomes 0 here, so \sb-120 gives no space above the paragraph.
        return QtLengths::pixelsOfTwips(static_cast<double>(std::clamp(value, 0L, maxTwips)));
    }
    /// The same where a negative number counts (indents).
    double signedPixelsFromTwips() const { return QtLengths::pixelsOfTwips(twips()); }
    int twips() const { return static_cast<int>(std::clamp(value, -maxTwips, maxTwips)); }

    static constexpr long maxTwips = 31680;  // 22 inches, Word's largest page
};

// The page RTF assumes where a document states none: US Letter, margins of 1.25 and 1 inch.
constexpr int defaultPaperWidthTwips = 12240;
constexpr int defaultPaperHeightTwips = 15840;
constexpr int defaultSideMarginTwips = 1800;
constexpr int defaultTopMarginTwips = 1440;

/// The page size and margins a document states, in twips; the section's own win.
struct PageTwips {
    // A value left unset falls back from the section to the document, and from there to the
    // defaults, in pageOf().
    std::optional<int> width, height, left, right, top, bottom;
};

/// What a section states of its own (\sectd resets it): its page, whether it turns the page
/// sideways, its columns.
struct RtfSection {
    PageTwips page;
    bool landscape = false;  // \lndscpsxn
    // paragraphFormat() puts these on the body's paragraphs outside tables while the section is
    // being read.
    SectionColumns::Columns columns;
};

// Reads one document once, from front to back. It owns neither the bytes nor the target document,
// so both must outlive it. The functions in the word tables capture nothing and get the Parser as
// an argument, which lets the tables be static and serve every Parser.
class Parser {
  public:
    // The state added here stands for what lies outside all braces. closeGroup() does not pop it,
    // so state() is valid from the first byte to the last.
    Parser(std::string_view bytes, QTextDocument& text) : bytes_(bytes), text_(text) {
        groups_.emplace_back();
        groups_.back().story = &body_;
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
    static const WordTable& pictureWords();
    static const WordTable& shapeWords();
    static const WordTable& listTableWords();
    static const WordTable& listOverrideWords();
    static const WordTable& oldListWords();
    static const WordTable& infoWords();
    static const WordTable& textWords();
    static const WordTable& tableWords();
    static const WordTable& paragraphWords();
    static const WordTable& pageWords();
    /// Runs what `table` holds for `word`; false when it holds nothing.
    bool applyWord(const WordTable& table, std::string_view word, WordValue parameter);
    void textWord(std::string_view word, WordValue parameter);
    void useFont(int number);
    void useColour(long index);
    std::optional<QColor> colourAt(long index) const;
    void controlSymbol(char symbol);
    void textByte(char byte);
    void unicode(char16_t code);
    void flush();
    void emitText(const QString& characters);
    void endParagraph();
    void endCell();
    QTextBlockFormat paragraphFormat(bool breakable);
    std::optional<RtfListPlace> listPlace() const;
    /// Counts the paragraph when it is an item of a listed list and keeps its printed marker.
    void markListItem(QTextBlockFormat& format);
    void openStory(RtfStory& story);
    void openHeaderOrFooter(RtfStory& story, bool& fromLeftPages, bool leftPages);
    void noteMark();
    /// Takes the footnote mark off the references of notes that were endnotes.
    void unmarkEndnoteReferences();
    void finishFontEntry();
    void finishStyleEntry();
    void finishFieldInstruction();
    void finishPicture();
    void finishDocument();
    int codePage() const;
    bool consumeFallback();
    const GroupState& state() const { return groups_.back(); }
    bool inPageStory() const {
        const RtfStory* story = state().story;
        return story == &header_ || story == &footer_ || story == &firstHeader_ ||
               story == &firstFooter_;
    }

    std::string_view bytes_;
    // The next unread byte. \bin moves it too, from inside controlWord().
    std::size_t at_ = 0;
    QTextDocument& text_;
    // Paragraphs gather here, and text_ gets nothing but picture resources until finishDocument()
    // writes the stories out.
    RtfStory body_, notes_, header_, footer_, firstHeader_, firstFooter_;
    bool headerFromLeftPages_ = false, footerFromLeftPages_ = false;
    bool ownFirstPage_ = false;  // \titlepg: the first page takes \headerf and \footerf
    // The last entry is the current group. A reference taken from state() must not be kept across
    // openGroup() or closeGroup(), as the vector may move its entries or drop the one referred to.
    std::vector<GroupState> groups_;
    // Bytes not decoded yet. They stay together until the next flush, so a character that a code
    // page spells with two bytes reaches the decoder whole, even when written as two \' escapes.
    std::string pendingBytes_;
    // Decoded text that comes before whatever is in pendingBytes_. Code that appends here has to
    // decode those bytes first, or the characters change places.
    QString pendingText_;
    int documentCodePage_ = 1252;
    // Stays -1 until \deff, which matches no font unless the font table uses that number.
    int defaultFont_ = -1;
    std::map<int, Font> fonts_;
    int fontEntry_ = 0;
    QString fontName_;
    int fontEntryCodePage_ = 0;
    // One entry for each semicolon of the colour table, in order; an entry that states no red,
    // green or blue is nullopt.
    std::vector<std::optional<QColor>> colours_;
    std::map<int, int> headingOfStyle_;  // paragraph style number -> heading level
    // The \s number of the entry being read, or -1 for a style that does not belong to paragraphs.
    int styleEntry_ = 0;
    // The outline level plus one, so that 0 can mean that none was given.
    int styleOutline_ = 0;
    QString styleName_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourGiven_ = false;
    QString fieldInstruction_;
    QString fieldHref_;
    char16_t fieldPage_ = 0;  // the page field a field's result stands for
    // Set by \* and taken by the next control word, whichever that is.
    bool starPending_ = false;
    int fallbackLeft_ = 0;
    // Counts the ends of paragraphs and cells in all stories together, against one limit.
    int paragraphs_ = 0;
    // Tables
    RtfRowDefinition row_;
    RtfCellDefinition cellDefinition_;
    // True between the word that names a side and the word that gives its line style.
    bool borderSidePending_ = false;
    // Points into cellDefinition_. That member is assigned anew but stays in place, so the address
    // holds; the pointer is still cleared with each new cell, or it would describe a side of the
    // wrong one. Null also means that a side of the row is described.
    std::optional<RtfCellEdge>* cellEdge_ = nullptr;  // the cell side whose line is described
    // Lists
    RtfLists lists_;
    ListCounters listCounters_;
    QString levelText_;
    int overrideListId_ = 0;
    RtfOldList oldList_;
    // Pictures and the shapes that hold them
    RtfPicture picture_;
    QString shapeName_, shapeProperty_;
    int shapeLeft_ = 0, shapeRight_ = 0, shapeTop_ = 0, shapeBottom_ = 0;
    int pictures_ = 0;
    // One budget of pixels for all pictures of the document. What a decoded picture uses is taken
    // off before the next one is decoded.
    std::uint64_t pixelsLeft_ = maxImagePixels();
    // Notes, pages and breaks
    int notesMade_ = 0;
    // Keeps its value after the note has closed, so check that the current story is notes_ before
    // relying on it.
    int currentNote_ = 0;
    std::set<int> endnotes_;  // \ftnalt: notes that are endnotes, not footnotes
    // A break waits in these flags until a body paragraph outside a table ends, because it is
    // stored as a property of the paragraph that follows it.
    bool pageBreakPending_ = false;
    bool sectionBreakPending_ = false;
    bool columnBreakPending_ = false;
    // Set by the first \sect of the body; a \titlepg after that belongs to a later section and is
    // ignored.
    bool firstSectionDone_ = false;
    PageTwips page_;
    RtfSection section_;                // the one being read
    // Grows in step with sectionParts_, so one index finds a section in both.
    std::vector<RtfSection> sections_;  // those ended by \sect
    // The header and footer each ended section stated (empty where it stated none).
    std::vector<std::pair<RtfStory, RtfStory>> sectionParts_;
    // The kind of the next tab stop. Words such as \tqr come before the \tx they describe.
    QTextOption::TabType tabType_ = QTextOption::LeftTab;
    QString title_;
};

// The most sections whose pages are kept; later ones print on the last one's page.
constexpr std::size_t maxSections = 1000;
// The most pictures one document shows; past them pictures are left out.
constexpr int maxPictures = 10'000;

// Bytes are read in the code page of the current font, and in the document's where the font states
// none.
int Parser::codePage() const {
    const int page = groups_.back().fontCodePage;
    return page != 0 ? page : documentCodePage_;
}

// Sends the pending characters to the current destination. It uses the state as it is now, not as
// it was when the characters came in, so it has to run before a group, a format or a destination
// changes. In "plain \b bold" the first word would turn bold if \b took effect before the flush.
void Parser::flush() {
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
            // Hidden text is still decoded and cleared, so it cannot surface once \v0 ends the
            // hiding.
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
        case Destination::levelText:
            levelText_ += pendingText_;
            break;
        case Destination::oldListBefore:
            oldList_.look.before += pendingText_;
            break;
        case Destination::oldListAfter:
            oldList_.look.after += pendingText_;
            break;
        case Destination::shapeName:
            shapeName_ += pendingText_;
            break;
        case Destination::title:
            title_ += pendingText_;
            break;
        default:
            break;
    }
    pendingText_.clear();
}

// Adds characters in the current format at once, past the pending buffers. Whoever calls it has to
// have flushed, or earlier text would end up behind these characters; controlWord() does so before
// it runs a word from the tables.
void Parser::emitText(const QString& characters) {
    QTextCharFormat format = state().format;
    if (!state().href.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(state().href);
    }
    state().story->add(characters, format);
}

// The list the paragraph belongs to, if there is one. A positive \ls settles the matter: when its
// list or level has no format, the paragraph is in no list, even if a \pn group described one.
std::optional<RtfListPlace> Parser::listPlace() const {
    const ParagraphState& paragraph = state().paragraph;
    if (paragraph.listOverride > 0) {
        if (auto format = lists_.format(paragraph.listOverride, paragraph.listLevel)) {
            return RtfListPlace{paragraph.listOverride, paragraph.listLevel, *format};
        }
    } else if (paragraph.oldList) {
        if (auto format = RtfLists::format(*paragraph.oldList)) {
            // Old-style numbering makes one list of the whole story.
            return RtfListPlace{-1, paragraph.oldList->level, *format};
        }
    }
    return std::nullopt;
}

// Builds the finished block format on a copy, because the next \par may reuse the properties in
// the state. With breakable set it also uses up the waiting breaks, so a second call for the same
// paragraph would no longer carry them.
QTextBlockFormat Parser::paragraphFormat(bool breakable) {
    const ParagraphState& paragraph = state().paragraph;
    QTextBlockFormat format = paragraph.format;
    // Paragraphs of an endnote get no footnote mark. This relies on \ftnalt having been read
    // before the note's paragraph ends.
    if (state().story == &notes_ && currentNote_ > 0 && !endnotes_.count(currentNote_)) {
        format.setProperty(NoteMarks::footnote, currentNote_);
    }
    if (paragraph.lineSpacing > 0 && paragraph.lineMultiple) {
        // With \slmult the number counts in 240ths of a line: \sl360 gives 360 * 100 / 240 = 150
        // percent.
        format.setLineHeight(paragraph.lineSpacing * 100.0 / 240.0,
                             QTextBlockFormat::ProportionalHeight);
    } else if (paragraph.lineSpacing > 0) {
        // A positive number without \slmult is a least height: \sl300 keeps lines at 15 points or
        // more and lets tall content grow them.
        format.setLineHeight(QtLengths::pixelsOfTwips(paragraph.lineSpacing),
                             QTextBlockFormat::MinimumHeight);
    } else if (paragraph.lineSpacing < 0) {
        // The sign only says that the height is exact, so it is turned round: \sl-240 makes lines
        // of 12 points.
        format.setLineHeight(QtLengths::pixelsOfTwips(-paragraph.lineSpacing),
                             QTextBlockFormat::FixedHeight);
    }
    // RTF's left and right are the page's, in right-to-left paragraphs too.
    if (paragraph.alignmentGiven && format.layoutDirection() == Qt::RightToLeft &&
        (format.alignment() & (Qt::AlignLeft | Qt::AlignRight))) {
        // Without this flag Qt swaps left and right in a right-to-left paragraph, and \ql would
        // end up at the right edge.
        format.setAlignment(format.alignment() | Qt::AlignAbsolute);
    }
    if (listPlace()) {
        // The list's level indents the paragraph.
        format.clearProperty(QTextFormat::BlockLeftMargin);
        format.clearProperty(QTextFormat::TextIndent);
    }
    // In a table or another story the flags stay set, and the break goes to the next body
    // paragraph that can take it.
    if (breakable && state().story == &body_ && (pageBreakPending_ || sectionBreakPending_)) {
        // A break before the first body text would only put an empty page in front, so it is
        // dropped.
        if (!body_.empty()) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            // The number of ended sections is the index of the one now open. After the first \sect
            // it is 1, the place of the second section among the frames that finishDocument()
            // builds. The limit keeps the index below the number of frames kept there.
            if (sectionBreakPending_ && sections_.size() < maxSections) {
                // A section that starts a new page prints on its own paper.
                format.setProperty(sectionStart, static_cast<int>(sections_.size()));
            }
        }
        pageBreakPending_ = sectionBreakPending_ = false;
    }
    if (breakable && state().story == &body_) {
        SectionColumns::setOn(format, section_.columns);
        // The exchange clears the flag as it reads it, so just one paragraph starts the new
        // column.
        if (std::exchange(columnBreakPending_, false)) {
            format.setProperty(SectionColumns::breakBefore, true);
        }
    }
    return format;
}

// Ends the paragraph with the properties in force now, at its end, as RTF puts them. The flush
// comes first so that the last characters still belong to it, and the list marker goes on after
// the block format is built. The state itself stays as it is for the next paragraph.
void Parser::endParagraph() {
    flush();
    if (++paragraphs_ > RichLimits::maxParagraphs) {
        throw ConvertError(
            QT_TRANSLATE_NOOP("Kelvo", "This document has more paragraphs than I can lay out"));
    }
    // Taken from the state before the format is built, since a paragraph in a table takes no page,
    // section or column break.
    const bool inTable = state().paragraph.inTable;
    QTextBlockFormat format = paragraphFormat(!inTable);
    markListItem(format);
    state().story->endParagraph(format, listPlace(), inTable);
}

// Covers lists named by \ls; a \pn paragraph leaves at the first test. Call it once for a
// paragraph, as it counts the item.
void Parser::markListItem(QTextBlockFormat& format) {
    const ParagraphState& paragraph = state().paragraph;
    if (paragraph.listOverride <= 0 || !listPlace()) {
        return;
    }
    const auto definition = lists_.definition(paragraph.listOverride);
    if (!definition) {
        return;
    }
    const auto& [key, levels] = *definition;
    // The level serves as an index below, so it is brought into range first.
    const int level = std::clamp(paragraph.listLevel, 0, listLevels - 1);
    const CountedItem item = listCounters_.count(key, levels, level);
    ListLevel shown = levels[level];
    // The paragraph's own indents, which Word writes on every item, win over its level's.
    if (paragraph.format.hasProperty(QTextFormat::BlockLeftMargin)) {
        // Read from the state and not from the format passed in, where paragraphFormat() has
        // already cleared the indents of list items.
        shown.leftIndent = std::max(paragraph.format.leftMargin(), 0.0);
    }
    if (paragraph.format.hasProperty(QTextFormat::TextIndent)) {
        // A hanging first line is a negative \fi. With \li720\fi-360 the hanging part is 360
        // twips; a positive \fi leaves none.
        shown.hanging = std::max(-paragraph.format.textIndent(), 0.0);
    }
    ListMarkers::mark(format, item, shown);
}

// Ends a cell together with its last paragraph. An empty one is passed on too, as an empty cell
// still takes its place in the row. Cells count against the same limit as paragraphs.
void Parser::endCell() {
    flush();
    if (++paragraphs_ > RichLimits::maxParagraphs) {
        throw ConvertError(
            QT_TRANSLATE_NOOP("Kelvo", "This document has more paragraphs than I can lay out"));
    }
    // No breaks here: a waiting one stays for the body text outside the table.
    QTextBlockFormat format = paragraphFormat(false);
    markListItem(format);
    state().story->endCell(format, listPlace());
}

// Points the current group at another story. The enclosing group keeps its own story and
// paragraph, so the closing brace returns to both without further work. The character format is
// inherited, while the paragraph starts afresh, so an indent or list of the body does not leak
// into a note or header.
void Parser::openStory(RtfStory& story) {
    state().story = &story;
    state().destination = Destination::text;
    state().paragraph = ParagraphState();
}

void Parser::openHeaderOrFooter(RtfStory& story, bool& fromLeftPages, bool leftPages) {
    // The first header for odd pages wins; one for even pages only where there is none.
    if (!story.empty() && (leftPages || !fromLeftPages)) {
        state().destination = Destination::skip;
        return;
    }
    // Starts from nothing, so a left-page text that is replaced does not run into the new one.
    story = RtfStory();
    fromLeftPages = leftPages;
    openStory(story);
}

// Writes the number for \chftn. In the body the mark stands before its \footnote group, so it
// takes the number that group is about to get: after two notes it shows 3. Inside the note the
// counter has already moved on, and currentNote_ holds the number.
void Parser::noteMark() {
    const bool inNote = state().story == &notes_;
    const int number = inNote ? currentNote_ : notesMade_ + 1;
    if (number <= 0) {
        return;
    }
    QTextCharFormat format = state().format;
    format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (!inNote) {
        // Unmarked again at the end if the note turns out to be an endnote.
        NoteMarks::markReference(format, number);
    }
    state().story->add(QString::number(number), format);
    // Sets the number apart from the text of the note, in the plain format rather than the raised
    // one.
    if (inNote) {
        state().story->add(QStringLiteral(" "), state().format);
    }
}

void Parser::unmarkEndnoteReferences() {
    // The ranges are gathered before a change is made, because a new format can split or join the
    // fragments that the loop walks over. Positions stay valid, as no character is added or
    // removed.
    std::vector<std::pair<int, int>> ranges;
    for (QTextBlock block = text_.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QVariant number = fragment.charFormat().property(NoteMarks::reference);
            if (number.isValid() && endnotes_.count(number.toInt())) {
                ranges.emplace_back(fragment.position(), fragment.position() + fragment.length());
            }
        }
    }
    QTextCursor cursor(&text_);
    for (const auto& [start, end] : ranges) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        // With the cursor at the end of the range this is the format of its last character, which
        // holds for the whole fragment. The cleaned format is then set and not merged, since a
        // merge cannot take a property away.
        QTextCharFormat format = cursor.charFormat();
        format.clearProperty(NoteMarks::reference);
        cursor.setCharFormat(format);
    }
}

// Starts a group. The pending text goes out first, under the state it was read in.
void Parser::openGroup() {
    flush();
    // The bottom state counts in the size as well, so exactly maxNesting braces may be open at
    // once.
    if (static_cast<int>(groups_.size()) > RichLimits::maxNesting) {
        throw ConvertError(
            QT_TRANSLATE_NOOP("Kelvo", "This document is nested too deeply to read"));
    }
    // The copy is what lets a group inherit the formatting around it.
    groups_.push_back(groups_.back());
    fallbackLeft_ = 0;
}

// Ends a group in three steps: flush under the group's own state, drop that state, then finish
// what its destination collected. The finishing methods therefore see the enclosing group as
// state().
void Parser::closeGroup() {
    flush();
    fallbackLeft_ = 0;
    if (groups_.size() <= 1) {
        return;  // a stray closing brace; the document goes on
    }
    // True for the outermost group of the document and for a group whose parent writes to another
    // story, such as a footnote in the body.
    const bool storyEnds =
        groups_.size() == 2 || groups_[groups_.size() - 2].story != state().story;
    // Without the test for content, a note that ends in \par would get an empty paragraph at its
    // end.
    if (storyEnds && !state().story->paragraphEmpty()) {
        endParagraph();  // a story ends: its last paragraph keeps its own properties
    }
    const Destination closing = groups_.back().destination;
    groups_.pop_back();
    const Destination parent = groups_.back().destination;
    // A group that merely changes formatting within its destination finishes nothing. In {\fldinst
    // {PAGE}} the inner brace leaves the instruction open, and the outer one completes it.
    if (closing == parent) {
        return;
    }
    switch (closing) {
        case Destination::fontTable:
            if (parent == Destination::fontTable) {
                finishFontEntry();
            }
            break;
        case Destination::styleSheet:
            if (parent == Destination::styleSheet) {
                finishStyleEntry();
            }
            break;
        case Destination::fieldInstruction:
            finishFieldInstruction();
            break;
        case Destination::picture:
            finishPicture();
            break;
        case Destination::levelText:
            // The semicolon at the end closes the \leveltext and is not part of what the list
            // shows.
            lists_.setLevelText(levelText_.endsWith(u';') ? levelText_.chopped(1) : levelText_);
            break;
        case Destination::oldList:
            // The numbering belongs to the paragraph around the \pn group, so it is set on the
            // state that the pop has just uncovered.
            if (parent == Destination::text) {
                state().paragraph.oldList = oldList_;
            }
            break;
        default:
            break;
    }
}

// Stores the font that the entry describes. The first definition of a number stays, and an entry
// without a name is left out, so useFont() later ignores its number.
void Parser::finishFontEntry() {
    QString name = fontName_.trimmed();
    if (name.endsWith(u';')) {
        name.chop(1);
    }
    if (!name.isEmpty() && !fonts_.count(fontEntry_)) {
        fonts_[fontEntry_] = {name, fontEntryCodePage_};
    }
    fontName_.clear();
    fontEntryCodePage_ = 0;
}

void Parser::finishStyleEntry() {
    if (styleEntry_ >= 0) {
        // A stated outline level decides; the name of the style is tried where there is none.
        const int level = styleOutline_ > 0 ? styleOutline_ : HeadingNames::levelOf(styleName_);
        if (level > 0) {
            headingOfStyle_[styleEntry_] = level;
        }
    }
    styleEntry_ = 0;  // an entry without \s is the Normal style, number 0
    styleOutline_ = 0;
    styleName_.clear();
}

// Leaves its result in fieldHref_ and fieldPage_, where the \fldrslt group that follows picks it
// up.
void Parser::finishFieldInstruction() {
    fieldHref_ = FieldInstructions::hyperlinkOf(fieldInstruction_);
    // The first word names the field, whatever switches follow: " page \* MERGEFORMAT " gives
    // PAGE.
    const QString name = fieldInstruction_.trimmed().section(u' ', 0, 0).toUpper();
    if (name == u"PAGE") {
        fieldPage_ = PageFrame::pageNumberField;
    } else if (name == u"NUMPAGES" || name == u"SECTIONPAGES") {
        fieldPage_ = PageFrame::pageCountField;
    }
    fieldInstruction_.clear();
}

// Decodes the picture and adds it to the story as one character. It runs after the picture's group
// is gone, so format, story and hiding are those of the group around it. A picture that cannot be
// shown is left out without stopping the document.
void Parser::finishPicture() {
    const Destination parent = state().destination;
    if ((parent != Destination::text && parent != Destination::shapeValue) || state().hidden ||
        picture_.tooLarge() || pictures_ >= maxPictures) {
        return;
    }
    QImage image;
    if (picture_.kind == RtfPicture::Kind::vector) {
        // A Windows metafile is drawn through the SVG it converts to; other vector pictures,
        // and a metafile that does not convert, show as a grey box of their size.
        const QByteArray svg = Metafiles::toSvg(picture_.bytes());
        const std::optional<QImage> drawn =
            svg.isEmpty() ? std::nullopt : PictureBytes::decoded(svg, pixelsLeft_);
        // Built once and shared by all the pictures that cannot be drawn.
        static const QImage box = PictureBytes::placeholder();
        image = drawn ? *drawn : box;
        if (drawn) {
            pixelsLeft_ -= static_cast<std::uint64_t>(image.width()) * image.height();
        }
    } else {
        // The stated kind plays no part here: PNG, JPEG and data of an unknown kind take the same
        // path.
        const std::optional<QImage> decoded = PictureBytes::decoded(picture_.bytes(), pixelsLeft_);
        if (!decoded) {
            return;  // left out: the rest of the document converts
        }
        image = *decoded;
        pixelsLeft_ -= static_cast<std::uint64_t>(image.width()) * image.height();
    }
    const std::optional<QSizeF> size =
        picture_.shownSize(picture_.kind == RtfPicture::Kind::vector ? QSizeF() : image.size());
    // A vector picture passes no pixel size above, since its image may be the placeholder. If the
    // document states no size for it either, there is nothing to go by and it is left out.
    if (!size) {
        return;
    }
    // Counted once the picture is certain to be shown, so those left out use up neither the limit
    // nor a number in the names.
    ++pictures_;
    QString name;
    if (inPageStory()) {
        // Headers and footers travel as HTML of their own, so their pictures go inside it.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        name = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    } else {
        // An absolute name: resolving it against the document's folder leaves it as it is.
        name = QStringLiteral("rtf-picture:%1").arg(pictures_);
        text_.addResource(QTextDocument::ImageResource, QUrl(name), image);
        if (picture_.kind != RtfPicture::Kind::vector) {
            // Keeps the bytes as they stood in the document next to the decoded image; a vector
            // picture has no such bytes stored.
            Pictures::keepOriginal(text_, name, picture_.bytes());
        }
    }
    QTextImageFormat format;
    format.merge(state().format);
    format.setName(name);
    format.setWidth(size->width() * QtLengths::pixelsPerPoint);
    format.setHeight(size->height() * QtLengths::pixelsPerPoint);
    // Qt holds an inline image as this one character, whose format gives the name and size.
    state().story->add(QString(QChar::ObjectReplacementCharacter), format);
}

bool Parser::consumeFallback() {
    if (fallbackLeft_ > 0) {
        --fallbackLeft_;
        return true;
    }
    return false;
}

// Takes one byte of content, plain or from a \' escape. Destinations that hold data use it at once
// or drop it, and the others gather it for flush().
void Parser::textByte(char byte) {
    if (consumeFallback()) {
        return;
    }
    const Destination destination = state().destination;
    switch (destination) {
        case Destination::skip:
        case Destination::fieldResult:
        case Destination::shape:
        case Destination::shapeValue:
        case Destination::listTable:
        case Destination::listOverrideTable:
        case Destination::oldList:
        case Destination::info:
            return;
        case Destination::picture:
            picture_.addHexDigit(byte);
            return;
        case Destination::colourTable:
            if (byte == ';') {
                // In {\colortbl;\red255\green0\blue0;} the first semicolon adds an empty entry 0
                // and the second adds red as entry 1, which \cf1 then names.
                colours_.push_back(colourGiven_ ? std::optional(QColor(red_, green_, blue_))
                                                : std::nullopt);
                red_ = green_ = blue_ = 0;
                colourGiven_ = false;
            }
            return;
        case Destination::fontTable:
            // The semicolon ends the entry, not the brace, so a table that lists its fonts without
            // inner groups is read as well. The flush completes the name before it is stored.
            if (byte == ';') {
                flush();
                finishFontEntry();
                return;
            }
            break;
        case Destination::styleSheet:
            // As in the font table, the entry ends here, and the flush has to bring in the rest of
            // its name first.
            if (byte == ';') {
                flush();
                finishStyleEntry();
                return;
            }
            break;
        default:
            break;
    }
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
            // An escaped brace or backslash is a character like others, and it can be a fallback
            // character too.
            textByte(symbol);
            return;
        case '~':
            if (!consumeFallback()) {
                // Decodes and sends what came before, so that the space follows it.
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
            // What the star means depends on the next word: a known one is read as usual, and an
            // unknown one hides its group.
            starPending_ = true;
            return;
        case '\n':
        case '\r':
            if (state().destination == Destination::text) {
                // A backslash before a line end means the same as \par.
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
        // The number is a signed 16-bit one, so units above 32767 come as negatives: -10179 +
        // 65536 = 55357, or 0xD83D, the first half of a surrogate pair.
        unicode(static_cast<char16_t>(value < 0 ? value + 65536 : value));
        return;
    }
    if (word == "uc") {
        // Counts in every destination, as list level texts and font names hold \u too.
        state().unicodeSkip = static_cast<int>(std::clamp(value, 0L, 16L));
        return;
    }
    if (word == "bin") {
        // Binary data follows: a picture's, or skipped without reading it as text.
        const std::size_t length = std::min(
            hasValue && value > 0 ? static_cast<std::size_t>(value) : 0, bytes_.size() - at_);
        if (state().destination == Destination::picture) {
            picture_.addBytes(bytes_.data() + at_, length);
        }
        // The data is stepped over in one go wherever it stands, as a brace byte inside it would
        // otherwise open or close a group. The length was cut to what is left of the input.
        at_ += length;
        return;
    }
    // A whole control word counts as a single fallback character.
    if (consumeFallback()) {
        return;
    }
    // From here on a word may change the state, so the text before it has to go out first.
    flush();
    // Inside a skipped group no destination is opened. Inner groups copy the skip, so everything
    // down to the closing brace stays out.
    if (state().destination != Destination::skip &&
        applyWord(destinationWords(), word, parameter)) {
        return;
    }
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
        case Destination::picture:
            applyWord(pictureWords(), word, parameter);
            return;
        case Destination::shape:
            applyWord(shapeWords(), word, parameter);
            return;
        case Destination::listTable:
            applyWord(listTableWords(), word, parameter);
            return;
        case Destination::listOverrideTable:
            applyWord(listOverrideWords(), word, parameter);
            return;
        case Destination::oldList:
            applyWord(oldListWords(), word, parameter);
            return;
        case Destination::info:
            applyWord(infoWords(), word, parameter);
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
    // Holds once the side has a line, that is after its style word. A \brdrw10 then gives 10 / 20
    // = 0.5 points, and the width stays between 1 and 255 twips.
    if (cellEdge_ && *cellEdge_ && (word == "brdrw" || word == "brdrcf")) {
        // The width (twips) and colour of the cell side's line.
        if (word == "brdrw") {
            (*cellEdge_)->widthPoints =
                static_cast<double>(std::clamp(parameter.value, 1L, 255L)) / 20.0;
        } else if (const std::optional<QColor> colour = colourAt(parameter.value)) {
            (*cellEdge_)->colour = *colour;
        }
        return;
    }
    if (applyWord(textWords(), word, parameter) || applyWord(paragraphWords(), word, parameter) ||
        applyWord(tableWords(), word, parameter) || applyWord(pageWords(), word, parameter)) {
        return;
    }
    // The excluded words tell width, colour and spacing, which say nothing about whether a line is
    // drawn. Other words with this prefix count as a style.
    if (word.starts_with("brdr") && borderSidePending_ && word != "brdrw" && word != "brdrcf" &&
        word != "brdrsp") {
        // A line style for the cell or row side just named.
        if (cellEdge_) {
            *cellEdge_ = RtfCellEdge();
        } else {
            // A row keeps a single flag, so a line on one of its sides borders the row.
            row_.bordered = true;
        }
        borderSidePending_ = false;
        return;
    }
    if (word.substr(0, 2) == "ul" && word != "ulc") {
        state().format.setFontUnderline(parameter.on());  // every underline style
    } else if (const auto symbol = symbolWords.find(word); symbol != symbolWords.end()) {
        emitText(QString(QChar(symbol->second)));
    }
}

// Switches the font and the code page together, since bytes that follow are decoded in the font's
// own. An unknown number changes nothing.
void Parser::useFont(int number) {
    if (const auto font = fonts_.find(number); font != fonts_.end()) {
        state().format.setFontFamilies({font->second.name});
        state().fontCodePage = font->second.codePage;
    }
}

// Words that open a destination or mark a field's parts; they count inside any destination
// but a skipped one, starred or not.
const Parser::WordTable& Parser::destinationWords() {
    static const auto header = [](Parser& p, WordValue) {
        p.openHeaderOrFooter(p.header_, p.headerFromLeftPages_, false);
    };
    static const auto footer = [](Parser& p, WordValue) {
        p.openHeaderOrFooter(p.footer_, p.footerFromLeftPages_, false);
    };
    // The first section's title page wins, as its header and footer do.
    static const auto firstPage = [](Parser& p, RtfStory& story) {
        if (!story.empty()) {
            p.state().destination = Destination::skip;
            return;
        }
        p.openStory(story);
    };
    static const WordTable table = {
        {"fonttbl", [](Parser& p, WordValue) { p.state().destination = Destination::fontTable; }},
        {"colortbl",
         [](Parser& p, WordValue) { p.state().destination = Destination::colourTable; }},
        {"stylesheet",
         [](Parser& p, WordValue) { p.state().destination = Destination::styleSheet; }},
        {"listtable", [](Parser& p, WordValue) { p.state().destination = Destination::listTable; }},
        {"listoverridetable",
         [](Parser& p, WordValue) { p.state().destination = Destination::listOverrideTable; }},
        {"info", [](Parser& p, WordValue) { p.state().destination = Destination::info; }},
        {"fldinst",
         [](Parser& p, WordValue) {
             p.state().destination = Destination::fieldInstruction;
             // flush() appends to this text piece by piece, so the last field's instruction has to
             // go first.
             p.fieldInstruction_.clear();
         }},
        {"fldrslt",
         [](Parser& p, WordValue) {
             // The instruction group has closed by now, so fieldPage_ is settled. A page field in
             // the body falls to the other branch and keeps the number that was saved with it.
             if (p.fieldPage_ != 0 && p.inPageStory()) {
                 // The printer fills in the page field; the number it showed when saved goes.
                 p.emitText(QString(QChar(p.fieldPage_)));
                 p.state().destination = Destination::fieldResult;
             } else {
                 // Set on the group, so the link ends at its closing brace.
                 p.state().href = p.fieldHref_;
             }
         }},
        {"field",
         [](Parser& p, WordValue) {
             // Cleared for a field without an instruction, which would otherwise take the link or
             // page number of the one before.
             p.fieldHref_.clear();
             p.fieldPage_ = 0;
         }},
        {"footnote",
         [](Parser& p, WordValue) {
             if (p.state().destination != Destination::text || p.state().story != &p.body_) {
                 p.state().destination = Destination::skip;  // notes hold no notes
                 return;
             }
             p.openStory(p.notes_);
             // Numbers start at 1, as 0 stands for no note. The result equals the number that
             // noteMark() wrote for the reference just before.
             p.currentNote_ = ++p.notesMade_;
         }},
        {"header", header},
        {"headerr", header},
        {"headerl",
         [](Parser& p, WordValue) {
             p.openHeaderOrFooter(p.header_, p.headerFromLeftPages_, true);
         }},
        {"headerf", [](Parser& p, WordValue) { firstPage(p, p.firstHeader_); }},
        {"footer", footer},
        {"footerr", footer},
        {"footerf", [](Parser& p, WordValue) { firstPage(p, p.firstFooter_); }},
        {"footerl",
         [](Parser& p, WordValue) {
             p.openHeaderOrFooter(p.footer_, p.footerFromLeftPages_, true);
         }},
        {"pict",
         [](Parser& p, WordValue) {
             // Remembered because the destination is overwritten before the shape's box is looked
             // at.
             const Destination at = p.state().destination;
             if (at == Destination::text ||
                 (at == Destination::shapeValue && p.shapeProperty_ == u"pib")) {
                 p.state().destination = Destination::picture;
                 p.picture_ = RtfPicture();
                 // Right and bottom have to lie beyond left and top, so a shape without stated
                 // edges gives no box, and the picture's own size is used.
                 if (at == Destination::shapeValue && p.shapeRight_ > p.shapeLeft_ &&
                     p.shapeBottom_ > p.shapeTop_) {
                     // A shape from 1000 to 3880 twips is 2880 / 20 = 144 points wide.
                     p.picture_.shapeBox = QSizeF((p.shapeRight_ - p.shapeLeft_) / 20.0,
                                                  (p.shapeBottom_ - p.shapeTop_) / 20.0);
                 }
             } else {
                 p.state().destination = Destination::skip;
             }
         }},
        // A picture for readers that know shapes; its \nonshppict twin is skipped.
        {"shppict", [](Parser&, WordValue) {}},
        {"shp",
         [](Parser& p, WordValue) {
             if (p.state().destination != Destination::text) {
                 p.state().destination = Destination::skip;
                 return;
             }
             p.state().destination = Destination::shape;
             // The edges and the property name live in the Parser, not in the group, so a new
             // shape has to clear what the last one left.
             p.shapeLeft_ = p.shapeRight_ = p.shapeTop_ = p.shapeBottom_ = 0;
             p.shapeProperty_.clear();
         }},
        // A text box's text is read where the box stands.
        {"shptxt",
         [](Parser& p, WordValue) {
             // The story was inherited from the text around the shape, so turning the destination
             // back to text is enough to add the words there.
             p.state().destination = p.state().destination == Destination::shape
                                         ? Destination::text
                                         : Destination::skip;
         }},
        {"shpinst",
         [](Parser& p, WordValue) {
             // Inside a shape the destination is left alone, so that shapeWords() goes on to read
             // the edges and properties. The entry also keeps a starred \shpinst from being
             // skipped.
             if (p.state().destination != Destination::shape) {
                 p.state().destination = Destination::skip;
             }
         }},
        {"pn",
         [](Parser& p, WordValue) {
             p.state().destination = Destination::oldList;
             p.oldList_ = RtfOldList();
             // A list level starts out with a full stop after its number. Here the text comes from
             // \pntxta, which flush() appends, so the default has to go.
             p.oldList_.look.after.clear();
         }},
    };
    return table;
}

const Parser::WordTable& Parser::colourTableWords() {
    // Noting that a channel was given keeps black, written as three zeros, apart from an entry
    // left empty.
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
             // Levels 0 to 5 become headings 1 to 6; higher levels, which body text uses, are
             // ignored.
             if (v.value >= 0 && v.value < 6) {
                 p.styleOutline_ = v.number() + 1;
             }
         }},
    };
    return table;
}

const Parser::WordTable& Parser::fontTableWords() {
    // \fcharset and \cpg set the same field, so the later one in an entry decides.
    static const WordTable table = {
        {"f", [](Parser& p, WordValue v) { p.fontEntry_ = v.number(); }},
        {"fcharset",
         [](Parser& p, WordValue v) { p.fontEntryCodePage_ = CodePages::ofCharset(v.number()); }},
        {"cpg", [](Parser& p, WordValue v) { p.fontEntryCodePage_ = v.number(); }},
    };
    return table;
}

const Parser::WordTable& Parser::pictureWords() {
    // These kinds go through Metafiles::toSvg() in finishPicture(), and show as a grey box where
    // that gives nothing.
    static const auto vector = [](Parser& p, WordValue) {
        p.picture_.kind = RtfPicture::Kind::vector;
    };
    // twips() is used for its limits, also where the number is a count of pixels or a percentage;
    // no unit is converted here.
    static const WordTable table = {
        {"pngblip", [](Parser& p, WordValue) { p.picture_.kind = RtfPicture::Kind::png; }},
        {"jpegblip", [](Parser& p, WordValue) { p.picture_.kind = RtfPicture::Kind::jpeg; }},
        {"emfblip", vector},
        {"wmetafile", vector},
        {"macpict", vector},
        {"pmmetafile", vector},
        {"dibitmap", vector},
        {"wbitmap", vector},
        {"picw", [](Parser& p, WordValue v) { p.picture_.widthPixels = v.twips(); }},
        {"pich", [](Parser& p, WordValue v) { p.picture_.heightPixels = v.twips(); }},
        {"picwgoal", [](Parser& p, WordValue v) { p.picture_.goalWidthTwips = v.twips(); }},
        {"pichgoal", [](Parser& p, WordValue v) { p.picture_.goalHeightTwips = v.twips(); }},
        {"picscalex", [](Parser& p, WordValue v) { p.picture_.scaleX = v.twips(); }},
        {"picscaley", [](Parser& p, WordValue v) { p.picture_.scaleY = v.twips(); }},
    };
    return table;
}

const Parser::WordTable& Parser::shapeWords() {
    static const WordTable table = {
        {"shpleft", [](Parser& p, WordValue v) { p.shapeLeft_ = v.twips(); }},
        {"shpright", [](Parser& p, WordValue v) { p.shapeRight_ = v.twips(); }},
        {"shptop", [](Parser& p, WordValue v) { p.shapeTop_ = v.twips(); }},
        {"shpbottom", [](Parser& p, WordValue v) { p.shapeBottom_ = v.twips(); }},
        {"sn",
         [](Parser& p, WordValue) {
             // A property is a pair of groups, \sn with its name and \sv with its value. The name
             // is gathered while the first is open.
             p.state().destination = Destination::shapeName;
             p.shapeName_.clear();
         }},
        {"sv",
         [](Parser& p, WordValue) {
             p.state().destination = Destination::shapeValue;
             // The \sn group has closed, so the name is complete. \pict compares it to learn
             // whether the value is the shape's picture.
             p.shapeProperty_ = p.shapeName_.trimmed();
         }},
    };
    return table;
}

const Parser::WordTable& Parser::listTableWords() {
    // level() is null outside a \listlevel, so the words that describe a level test it first and
    // do nothing there. The same words can then stand elsewhere in the list table.
    static const WordTable table = {
        {"list", [](Parser& p, WordValue) { p.lists_.beginList(); }},
        {"listlevel", [](Parser& p, WordValue) { p.lists_.beginLevel(); }},
        {"levelnfc",
         [](Parser& p, WordValue v) {
             if (RtfListLevel* level = p.lists_.level()) {
                 level->numberFormat = v.number();
             }
         }},
        {"levelnfcn",
         [](Parser& p, WordValue v) {
             if (RtfListLevel* level = p.lists_.level()) {
                 level->numberFormat = v.number();
             }
         }},
        {"leveltext",
         [](Parser& p, WordValue) {
             p.state().destination = Destination::levelText;
             p.levelText_.clear();
         }},
        {"listid", [](Parser& p, WordValue v) { p.lists_.setListId(v.number()); }},
        {"levelstartat",
         [](Parser& p, WordValue v) {
             if (RtfListLevel* level = p.lists_.level()) {
                 // A negative start counts as 0.
                 level->start = std::max(v.number(), 0);
             }
         }},
        {"levelfollow",
         [](Parser& p, WordValue v) {
             if (RtfListLevel* level = p.lists_.level()) {
                 level->follow = v.number();
             }
         }},
        {"levellegal",
         [](Parser& p, WordValue v) {
             if (RtfListLevel* level = p.lists_.level()) {
                 level->legal = v.on();
             }
         }},
        {"li",
         [](Parser& p, WordValue v) {
             if (RtfListLevel* level = p.lists_.level()) {
                 level->leftTwips = v.number();
             }
         }},
        {"fi",
         [](Parser& p, WordValue v) {
             if (RtfListLevel* level = p.lists_.level()) {
                 level->firstTwips = v.number();
             }
         }},
        {"f",
         [](Parser& p, WordValue v) {
             RtfListLevel* level = p.lists_.level();
             // The name is looked up right away, so it is found only if the font table came before
             // the list table.
             if (const auto font = p.fonts_.find(v.number()); level && font != p.fonts_.end()) {
                 level->family = font->second.name;
             }
         }},
    };
    return table;
}

const Parser::WordTable& Parser::listOverrideWords() {
    // The list's id is kept until \ls gives the override its number, so \listid has to come first.
    // An override without one is stored with id 0.
    static const WordTable table = {
        {"listoverride", [](Parser& p, WordValue) { p.overrideListId_ = 0; }},
        {"listid", [](Parser& p, WordValue v) { p.overrideListId_ = v.number(); }},
        {"ls", [](Parser& p, WordValue v) { p.lists_.addOverride(v.number(), p.overrideListId_); }},
    };
    return table;
}

const Parser::WordTable& Parser::oldListWords() {
    // \pnlvlblt makes the paragraph a bullet, and a number format that comes after it must not
    // undo that.
    static const auto numbered = [](Parser& p, int format) {
        if (p.oldList_.look.numberFormat != 23) {
            p.oldList_.look.numberFormat = format;
        }
    };
    static const WordTable table = {
        {"pnlvl",
         [](Parser& p, WordValue v) {
             // The document counts levels from 1 and the code from 0: \pnlvl3 becomes 2.
             p.oldList_.level = static_cast<int>(std::clamp(v.value, 1L, 9L)) - 1;
         }},
        {"pnlvlbody", [](Parser& p, WordValue) { p.oldList_.level = 0; }},
        {"pnlvlblt",
         [](Parser& p, WordValue) {
             p.oldList_.level = 0;
             p.oldList_.look.numberFormat = 23;
         }},
        {"pnlvlcont", [](Parser& p, WordValue) { p.oldList_.look.numberFormat = 255; }},
        {"pndec", [](Parser& p, WordValue) { numbered(p, 0); }},
        {"pnucrm", [](Parser& p, WordValue) { numbered(p, 1); }},
        {"pnlcrm", [](Parser& p, WordValue) { numbered(p, 2); }},
        {"pnucltr", [](Parser& p, WordValue) { numbered(p, 3); }},
        {"pnlcltr", [](Parser& p, WordValue) { numbered(p, 4); }},
        {"pntxta", [](Parser& p, WordValue) { p.state().destination = Destination::oldListAfter; }},
        {"pntxtb",
         [](Parser& p, WordValue) { p.state().destination = Destination::oldListBefore; }},
    };
    return table;
}

const Parser::WordTable& Parser::infoWords() {
    static const WordTable table = {
        {"title", [](Parser& p, WordValue) { p.state().destination = Destination::title; }},
    };
    return table;
}

const Parser::WordTable& Parser::textWords() {
    // The settings at the top change the code page for text that follows; controlWord() has
    // already flushed what came before.
    static const WordTable table = {
        // Document settings
        {"ansicpg", [](Parser& p, WordValue v) { p.documentCodePage_ = v.number(); }},
        {"mac", [](Parser& p, WordValue) { p.documentCodePage_ = 10000; }},
        {"pc", [](Parser& p, WordValue) { p.documentCodePage_ = 437; }},
        {"pca", [](Parser& p, WordValue) { p.documentCodePage_ = 850; }},
        {"deff", [](Parser& p, WordValue v) { p.defaultFont_ = v.number(); }},
        // Character formatting
        {"plain",
         [](Parser& p, WordValue) {
             // The default font is applied last, because the new format would wipe its family and
             // the reset its code page. The link is not part of this format and stays.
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
             // The size counts in half points: \fs24 is 12 points. A size outside the range leaves
             // the one in force.
             if (v.value > 0 && v.value <= 3276) {
                 p.state().format.setFontPointSize(static_cast<double>(v.value) / 2.0);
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
        {"line", [](Parser& p, WordValue) { p.emitText(QString(QChar::LineSeparator)); }},
        {"chftn", [](Parser& p, WordValue) { p.noteMark(); }},
        {"ftnalt",
         [](Parser& p, WordValue) {
             // The note's paragraphs then go without the footnote mark, and finishDocument() takes
             // the mark off its reference in the body.
             if (p.state().story == &p.notes_ && p.currentNote_ > 0) {
                 p.endnotes_.insert(p.currentNote_);
             }
         }},
        {"chpgn",
         [](Parser& p, WordValue) {
             // The field is filled in where pages repeat a header or footer; elsewhere the word
             // adds nothing.
             if (p.inPageStory()) {
                 p.emitText(QString(QChar(PageFrame::pageNumberField)));
             }
         }},
    };
    return table;
}

const Parser::WordTable& Parser::paragraphWords() {
    static const auto align = [](Parser& p, Qt::Alignment alignment) {
        p.state().paragraph.format.setAlignment(alignment);
        p.state().paragraph.alignmentGiven = true;
    };
    static const auto tab = [](Parser& p, WordValue v) {
        QTextBlockFormat& format = p.state().paragraph.format;
        QList<QTextOption::Tab> tabs = format.tabPositions();
        // Stops beyond the 64th are dropped, which bounds the copying of this list.
        if (tabs.size() < 64) {
            // A decimal tab lines up on the point; the other kinds need no delimiter.
            const QChar delimiter = p.tabType_ == QTextOption::DelimiterTab ? QChar(u'.') : QChar();
            tabs.append(QTextOption::Tab(v.pixelsFromTwips(), p.tabType_, delimiter));
            format.setTabPositions(tabs);
        }
        // The kind holds for one stop: \tqr\tx2880\tx4320 sets a right stop and then a left one.
        p.tabType_ = QTextOption::LeftTab;
    };
    // Apart from \par, which ends the paragraph, these words fill in properties that stay in force
    // for the following paragraphs of the group until \pard clears them.
    static const WordTable table = {
        {"par", [](Parser& p, WordValue) { p.endParagraph(); }},
        {"pard",
         [](Parser& p, WordValue) {
             // Takes the paragraph out of its list and table as well, so \ls and \intbl have to be
             // stated again after it.
             p.state().paragraph = ParagraphState();
             p.tabType_ = QTextOption::LeftTab;
         }},
        {"ql", [](Parser& p, WordValue) { align(p, Qt::AlignLeft); }},
        {"qc", [](Parser& p, WordValue) { align(p, Qt::AlignHCenter); }},
        {"qr", [](Parser& p, WordValue) { align(p, Qt::AlignRight); }},
        {"qj", [](Parser& p, WordValue) { align(p, Qt::AlignJustify); }},
        {"sb", [](Parser& p,
                  WordValue v) { p.state().paragraph.format.setTopMargin(v.pixelsFromTwips()); }},
        {"sa",
         [](Parser& p, WordValue v) {
             p.state().paragraph.format.setBottomMargin(v.pixelsFromTwips());
         }},
        {"li",
         [](Parser& p, WordValue v) {
             p.state().paragraph.format.setLeftMargin(v.signedPixelsFromTwips());
         }},
        {"ri",
         [](Parser& p, WordValue v) {
             p.state().paragraph.format.setRightMargin(v.signedPixelsFromTwips());
         }},
        {"fi",
         [](Parser& p, WordValue v) {
             p.state().paragraph.format.setTextIndent(v.signedPixelsFromTwips());
         }},
        {"sl", [](Parser& p, WordValue v) { p.state().paragraph.lineSpacing = v.twips(); }},
        {"slmult", [](Parser& p, WordValue v) { p.state().paragraph.lineMultiple = v.on(); }},
        {"tqr", [](Parser& p, WordValue) { p.tabType_ = QTextOption::RightTab; }},
        {"tqc", [](Parser& p, WordValue) { p.tabType_ = QTextOption::CenterTab; }},
        {"tqdec", [](Parser& p, WordValue) { p.tabType_ = QTextOption::DelimiterTab; }},
        {"tx", tab},
        {"tb", tab},
        {"rtlpar",
         [](Parser& p, WordValue) {
             p.state().paragraph.format.setLayoutDirection(Qt::RightToLeft);
         }},
        {"ltrpar",
         [](Parser& p, WordValue) {
             p.state().paragraph.format.setLayoutDirection(Qt::LeftToRight);
         }},
        {"pagebb",
         [](Parser& p, WordValue v) {
             p.state().paragraph.format.setPageBreakPolicy(
                 v.on() ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
         }},
        {"ls", [](Parser& p, WordValue v) { p.state().paragraph.listOverride = v.number(); }},
        {"ilvl",
         [](Parser& p, WordValue v) {
             p.state().paragraph.listLevel = static_cast<int>(std::clamp(v.value, 0L, 8L));
         }},
        {"s",
         [](Parser& p, WordValue v) {
             // The heading level is what a style contributes here, and it is found only if the
             // style sheet was read before.
             const auto heading = p.headingOfStyle_.find(v.number());
             if (heading != p.headingOfStyle_.end()) {
                 p.state().paragraph.format.setHeadingLevel(heading->second);
             }
         }},
        {"outlinelevel",
         [](Parser& p, WordValue v) {
             if (v.value >= 0 && v.value < 6) {
                 // Overrides the level that \s has set, if it comes after it.
                 p.state().paragraph.format.setHeadingLevel(v.number() + 1);
             }
         }},
    };
    return table;
}

const Parser::WordTable& Parser::tableWords() {
    // A side of a cell or row is described next: its line style tells whether it is drawn.
    static const auto bordersSide = [](Parser& p, WordValue) {
        // A null edge tells textWord() that the line style to come belongs to the row.
        p.borderSidePending_ = true;
        p.cellEdge_ = nullptr;
    };
    // Takes a pointer to the member for one side, so the four words for cell sides share this
    // code.
    static const auto cellSide = [](std::optional<RtfCellEdge> RtfCellDefinition::*side) {
        return [side](Parser& p) {
            p.borderSidePending_ = true;
            p.cellEdge_ = &(p.cellDefinition_.*side);
        };
    };
    static const WordTable table = {
        {"intbl", [](Parser& p, WordValue v) { p.state().paragraph.inTable = v.on(); }},
        {"itap", [](Parser& p, WordValue v) { p.state().paragraph.inTable = v.value > 0; }},
        {"cell", [](Parser& p, WordValue) { p.endCell(); }},
        // A table inside a cell is flattened into it: its cells become paragraphs.
        {"nestcell",
         [](Parser& p, WordValue) {
             if (!p.state().story->paragraphEmpty()) {
                 p.endParagraph();
             }
         }},
        {"row",
         [](Parser& p, WordValue) {
             // The row is finished with the definition last read, whether it stood before or after
             // the cells. The definition stays, so a next row without \trowd uses it again.
             p.flush();
             p.state().story->endRow(p.row_);
         }},
        {"trowd",
         [](Parser& p, WordValue) {
             // The side that was being described goes too, as its cell has just been replaced.
             p.row_ = RtfRowDefinition();
             p.cellDefinition_ = RtfCellDefinition();
             p.cellEdge_ = nullptr;
         }},
        {"trgaph",
         [](Parser& p, WordValue v) {
             p.row_.gapTwips = static_cast<int>(std::clamp(v.value, 0L, 1440L));
         }},
        {"trleft", [](Parser& p, WordValue v) { p.row_.leftTwips = v.twips(); }},
        {"trhdr", [](Parser& p, WordValue v) { p.row_.repeats = v.on(); }},
        {"trrh", [](Parser& p, WordValue v) { p.row_.heightTwips = v.twips(); }},
        {"trqc", [](Parser& p, WordValue) { p.row_.alignment = Qt::AlignHCenter; }},
        {"trqr", [](Parser& p, WordValue) { p.row_.alignment = Qt::AlignRight; }},
        {"clpadl",
         [](Parser& p, WordValue v) {
             // While no \cellx has come, the words describe the first cell. Its padding serves as
             // the gap of the whole row and replaces a \trgaph given earlier.
             if (p.row_.cells.empty()) {
                 p.row_.gapTwips = static_cast<int>(std::clamp(v.value, 0L, 1440L));
             }
         }},
        {"cellx",
         [](Parser& p, WordValue v) {
             // \cellx comes last in the description of a cell: what was gathered up to here
             // belongs to it, and a fresh definition starts for the next. Cells past the limit are
             // read but not kept.
             p.cellDefinition_.rightTwips = v.twips();
             if (p.row_.cells.size() < RtfRowDefinition::maxCells) {
                 p.row_.cells.push_back(p.cellDefinition_);
             }
             p.cellDefinition_ = RtfCellDefinition();
             // The definition is the same object as before, so the pointer would now mean a side
             // of the next cell.
             p.cellEdge_ = nullptr;
         }},
        {"clmrg", [](Parser& p, WordValue) { p.cellDefinition_.mergesLeft = true; }},
        {"clvmrg", [](Parser& p, WordValue) { p.cellDefinition_.mergesUp = true; }},
        {"clcbpat",
         [](Parser& p, WordValue v) { p.cellDefinition_.shading = p.colourAt(v.value); }},
        {"clbrdrt", [](Parser& p, WordValue) { cellSide (&RtfCellDefinition::top)(p); }},
        {"clbrdrl", [](Parser& p, WordValue) { cellSide (&RtfCellDefinition::left)(p); }},
        {"clbrdrb", [](Parser& p, WordValue) { cellSide (&RtfCellDefinition::bottom)(p); }},
        {"clbrdrr", [](Parser& p, WordValue) { cellSide (&RtfCellDefinition::right)(p); }},
        {"trbrdrt", bordersSide},
        {"trbrdrl", bordersSide},
        {"trbrdrb", bordersSide},
        {"trbrdrr", bordersSide},
        {"trbrdrh", bordersSide},
        {"trbrdrv", bordersSide},
        {"brdrnone",
         [](Parser& p, WordValue) {
             // The side has no line, so a \brdrw or \brdrcf after it finds no edge and changes
             // nothing.
             p.borderSidePending_ = false;
             if (p.cellEdge_) {
                 p.cellEdge_->reset();
             }
         }},
    };
    return table;
}

const Parser::WordTable& Parser::pageWords() {
    static const auto section = [](Parser& p, std::optional<int> PageTwips::*side, WordValue v) {
        p.section_.page.*side = v.twips();
    };
    static const WordTable table = {
        // Breaks count in the body only; a header or note has no pages of its own.
        {"page",
         [](Parser& p, WordValue) {
             // Ends the paragraph in progress, so that the text after the break starts one of its
             // own, which can carry the break.
             if (!p.state().story->paragraphEmpty()) {
                 p.endParagraph();
             }
             if (p.state().story == &p.body_) {
                 p.pageBreakPending_ = true;
             }
         }},
        {"sect",
         [](Parser& p, WordValue) {
             if (!p.state().story->paragraphEmpty()) {
                 p.endParagraph();
             }
             if (p.state().story == &p.body_) {
                 p.sectionBreakPending_ = true;
                 p.firstSectionDone_ = true;
                 // The next section keeps this one's properties unless \sectd resets them,
                 // and this one's header and footer unless it states its own.
                 p.sections_.push_back(p.section_);
                 // The exchange leaves both stories empty for the next section. They are stored in
                 // the same step as the section above, which keeps the two vectors equally long.
                 p.sectionParts_.emplace_back(std::exchange(p.header_, RtfStory()),
                                              std::exchange(p.footer_, RtfStory()));
                 // These flags tell where the stories just given away came from, and the empty
                 // ones have no origin yet.
                 p.headerFromLeftPages_ = p.footerFromLeftPages_ = false;
             }
         }},
        {"sectd", [](Parser& p, WordValue) { p.section_ = RtfSection(); }},
        {"lndscpsxn", [](Parser& p, WordValue) { p.section_.landscape = true; }},
        {"cols",
         [](Parser& p, WordValue v) {
             // At least one column, so a plain \cols, whose value is 0, gives a single one.
             p.section_.columns.count =
                 static_cast<int>(std::clamp(v.value, 1L, long(SectionColumns::maxCount)));
         }},
        {"colsx", [](Parser& p, WordValue v) { p.section_.columns.gap = v.twips() / 20.0; }},
        {"column",
         [](Parser& p, WordValue) {
             if (!p.state().story->paragraphEmpty()) {
                 p.endParagraph();
             }
             if (p.state().story == &p.body_) {
                 p.columnBreakPending_ = true;
             }
         }},
        {"sbknone", [](Parser& p, WordValue) { p.sectionBreakPending_ = false; }},
        {"titlepg",
         [](Parser& p, WordValue) {
             // Only the first section has a title page here, as finishDocument() gives the setting
             // to the frame with index 0.
             if (!p.firstSectionDone_) {
                 p.ownFirstPage_ = true;
             }
         }},
        {"sbkcol", [](Parser& p, WordValue) { p.sectionBreakPending_ = false; }},
        {"paperw", [](Parser& p, WordValue v) { p.page_.width = v.twips(); }},
        {"paperh", [](Parser& p, WordValue v) { p.page_.height = v.twips(); }},
        {"margl", [](Parser& p, WordValue v) { p.page_.left = v.twips(); }},
        {"margr", [](Parser& p, WordValue v) { p.page_.right = v.twips(); }},
        {"margt", [](Parser& p, WordValue v) { p.page_.top = v.twips(); }},
        {"margb", [](Parser& p, WordValue v) { p.page_.bottom = v.twips(); }},
        {"pgwsxn", [](Parser& p, WordValue v) { section(p, &PageTwips::width, v); }},
        {"pghsxn", [](Parser& p, WordValue v) { section(p, &PageTwips::height, v); }},
        {"marglsxn", [](Parser& p, WordValue v) { section(p, &PageTwips::left, v); }},
        {"margrsxn", [](Parser& p, WordValue v) { section(p, &PageTwips::right, v); }},
        {"margtsxn", [](Parser& p, WordValue v) { section(p, &PageTwips::top, v); }},
        {"margbsxn", [](Parser& p, WordValue v) { section(p, &PageTwips::bottom, v); }},
    };
    return table;
}

// Index 0 stands for the automatic colour and has none to give, like an index outside the table or
// an entry left empty.
std::optional<QColor> Parser::colourAt(long index) const {
    if (index > 0 && static_cast<std::size_t>(index) < colours_.size()) {
        return colours_[index];
    }
    return std::nullopt;
}

void Parser::useColour(long index) {
    if (const std::optional<QColor> colour = colourAt(index)) {
        state().format.setForeground(*colour);
    } else {
        // Goes back to the automatic colour instead of keeping the last one, so \cf0 ends a
        // coloured stretch.
        state().format.clearForeground();
    }
}

/// The page and margins a document states, in points; nothing when it states none.
std::optional<std::pair<QSizeF, QMarginsF>> pageOf(const PageTwips& document,
                                                   const PageTwips& section) {
    // Chosen value by value, so a section that states just its width keeps the document's height
    // and margins.
    const auto pick = [](const std::optional<int>& first, const std::optional<int>& second) {
        return first ? first : second;
    };
    const PageTwips page{
        pick(section.width, document.width), pick(section.height, document.height),
        pick(section.left, document.left),   pick(section.right, document.right),
        pick(section.top, document.top),     pick(section.bottom, document.bottom)};
    // With nothing stated there is no page at all, and the caller uses its own column width. As
    // soon as one value is given, the defaults fill in the rest.
    if (!page.width && !page.height && !page.left && !page.right && !page.top && !page.bottom) {
        return std::nullopt;
    }
    constexpr int minimum = 1440;  // an inch of paper, and of text between the margins
    const int width = std::clamp(page.width.value_or(defaultPaperWidthTwips), minimum,
                                 static_cast<int>(WordValue::maxTwips));
    const int height = std::clamp(page.height.value_or(defaultPaperHeightTwips), minimum,
                                  static_cast<int>(WordValue::maxTwips));
    const auto margin = [](std::optional<int> given, int fallback, int across) {
        // Half of what exceeds the minimum is the most a margin may take. On paper 12240 twips
        // wide that is (12240 - 1440) / 2 = 5400 twips, or 270 points, so two such margins still
        // leave an inch of text.
        return std::clamp(given.value_or(fallback), 0, std::max(0, (across - minimum) / 2)) / 20.0;
    };
    return std::pair(QSizeF(width / 20.0, height / 20.0),
                     QMarginsF(margin(page.left, defaultSideMarginTwips, width),
                               margin(page.top, defaultTopMarginTwips, height),
                               margin(page.right, defaultSideMarginTwips, width),
                               margin(page.bottom, defaultTopMarginTwips, height)));
}

// Lays the story out in a document of its own, at the width of the page's text, and returns it as
// HTML; an empty story gives an empty string.
QString htmlOf(RtfStory& story, double widthPoints) {
    if (story.empty()) {
        return {};
    }
    QTextDocument part;
    QTextCursor cursor(&part);
    story.write(cursor, widthPoints);
    return runningHtml(part);
}

// Puts the result together after the last byte. Pages come first, because the width of the text
// decides how the stories are written; then the body, the notes and the title.
void Parser::finishDocument() {
    flush();
    // The last section has no \sect to end it, so it is added here. This also means that there is
    // at least one section, on which front() below relies.
    sections_.push_back(section_);
    sectionParts_.emplace_back(std::move(header_), std::move(footer_));
    // The page of each section, with its header and footer, or those in force before it.
    std::vector<PageFrame> frames;
    bool ownPages = false;  // whether any section states a page
    RtfStory* header = nullptr;
    RtfStory* footer = nullptr;
    for (std::size_t index = 0; index < sections_.size(); ++index) {
        const RtfSection& section = sections_[index];
        auto& [ownHeader, ownFooter] = sectionParts_[index];
        // A section without a header of its own points to the one in force before it. The first
        // has none to fall back on and takes its own, empty or not. The pointers hold because
        // sectionParts_ does not change during the loop.
        header = ownHeader.empty() && header ? header : &ownHeader;
        footer = ownFooter.empty() && footer ? footer : &ownFooter;
        PageFrame frame;
        // Without a page of its own the document is printed on A4 with the printer's margins.
        double width = PageSetup::columnWidth;
        if (auto page = pageOf(page_, section.page)) {
            // A page that is already wider than it is high stays as it is. A Letter page of 612 by
            // 792 points becomes 792 by 612.
            if (section.landscape && page->first.width() < page->first.height()) {
                page->first.transpose();
            }
            frame.paper = page->first;
            frame.margins = page->second;
            // With the default Letter page and side margins this is 612 - 90 - 90 = 432 points.
            width = page->first.width() - page->second.left() - page->second.right();
            ownPages = true;
        }
        frame.headerHtml = htmlOf(*header, width);
        frame.footerHtml = htmlOf(*footer, width);
        // The title page is the first section's.
        frame.ownFirstPage = ownFirstPage_ && index == 0;
        if (frame.ownFirstPage) {
            frame.firstPageHeaderHtml = htmlOf(firstHeader_, width);
            frame.firstPageFooterHtml = htmlOf(firstFooter_, width);
        }
        frames.push_back(std::move(frame));
        // Matches the limit in paragraphFormat(), which gives no paragraph an index beyond these
        // frames.
        if (frames.size() >= maxSections) {
            break;
        }
    }
    const PageFrame& frame = frames.front();
    // The body and the notes are written at the width of the first section's page, also where
    // later sections state another.
    const double width = frame.paper
                             ? frame.paper->width() - frame.margins->left() - frame.margins->right()
                             : PageSetup::columnWidth;
    // A document that states no page, header, footer or title page gets no frames, and so keeps
    // the printer's own settings.
    if (ownPages || frame.ownFirstPage || !frame.headerHtml.isEmpty() ||
        !frame.footerHtml.isEmpty()) {
        setPageFrame(text_, frame);
        setSectionFrames(text_, frames);
    }
    QTextCursor cursor(&text_);
    // The notes follow the body at the same cursor, and the returned flag tells the second call
    // how the first one left off.
    const bool fresh = body_.write(cursor, width);
    notes_.write(cursor, width, fresh);
    // Has to wait until the stories are in the document, as it looks for the marks there.
    if (!endnotes_.empty()) {
        unmarkEndnoteReferences();
    }
    if (!title_.trimmed().isEmpty()) {
        text_.setMetaInformation(QTextDocument::DocumentTitle, title_.trimmed());
    }
}

// Splits the input and hands each piece on without knowing what it means in the current
// destination. Braces drive the stack, and a backslash starts a control word, a \' escape or a
// control symbol; other bytes are content.
void Parser::run() {
    while (at_ < bytes_.size()) {
        const char c = bytes_[at_++];
        if (c == '{') {
            openGroup();
        } else if (c == '}') {
            closeGroup();
        } else if (c == '\\') {
            // A lone backslash at the very end has nothing to escape, so reading stops.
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
                    // Digits past the tenth are not added to the value but still read, so they do
                    // not appear as text.
                    if (digits++ < 10) {
                        value = value * 10 + (bytes_[at_] - '0');
                    }
                    ++at_;
                }
                if (at_ < bytes_.size() && bytes_[at_] == ' ') {
                    ++at_;  // the delimiting space belongs to the control word
                }
                // The count of digits tells \b from \b0, which have the same value but opposite
                // meanings.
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
                const int high = hex(at_), low = hex(at_ + 1);
                // Without two proper digits just the \' is passed over, and the characters after
                // it are read as ordinary input.
                if (high >= 0 && low >= 0) {
                    at_ += 2;
                    textByte(static_cast<char>(high * 16 + low));
                }
            } else {
                ++at_;
                controlSymbol(next);
            }
        } else if (c == '\r' || c == '\n') {
            // Line ends in the file merely wrap the source; a new paragraph needs a control word
            // or an escaped line end.
            continue;
        } else {
            textByte(c);
        }
    }
    flush();
    // Keeps the last text of an input that stops before its paragraph or its groups are closed.
    if (!state().story->paragraphEmpty()) {
        endParagraph();
    }
    finishDocument();
}

}  // namespace

// An input shorter than the signature gives a shorter piece and compares unequal, so an empty one
// is no special case.
bool RtfReader::looksLikeRtf(std::string_view bytes) {
    return bytes.substr(0, 5) == "{\\rtf";
}

void RtfReader::read(std::string_view bytes, QTextDocument& text) {
    // Tested before the document is cleared, so input of another kind leaves its content
    // untouched.
    if (!looksLikeRtf(bytes)) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This isn't an RTF document"));
    }
    text.clear();
    Parser(bytes, text).run();
}

namespace {

// A folder is enough to be taken for a bundle; whether it holds the text is checked when it is
// read.
bool sniffsBundle(DocumentSource& source) {
    return source.isFolder();
}

void readBundle(DocumentSource& source, QTextDocument& text) {
    const std::filesystem::path inner = source.file() / "TXT.rtf";
    // With an error code the test returns false for a path that cannot be examined, so the user
    // gets the message below and not a file system exception.
    std::error_code error;
    if (!std::filesystem::is_regular_file(inner, error)) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This RTFD bundle holds no TXT.rtf"));
    }
    // read() is finished with the bytes when it returns, so they need not be kept beyond this
    // call.
    RtfReader::read(documentBytes(inner), text);
}

}  // namespace

const DocumentReader RtfReader::reader =
    readerOfBytes<RtfReader::looksLikeRtf, RtfReader::read>("rtf");
const DocumentReader RtfReader::bundleReader = {"rtfd", sniffsBundle, readBundle};

}  // namespace kelvo
