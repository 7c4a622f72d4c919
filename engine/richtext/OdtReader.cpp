/*
 * Turns an OpenDocument text into a QTextDocument by streaming its XML parts. Styles are loaded
 * first, from styles.xml and then content.xml, because the body resolves style names as it meets
 * them. The body reader then walks content.xml again and keeps stacks of the open lists, spans and
 * links, from which it computes the format of each piece of text. Note bodies are skipped on that
 * walk; if there were some, one more pass over content.xml appends them through the same OdtBody,
 * so they land after the running text.
 */
#include "OdtReader.h"

#include <map>
#include <vector>

#include "../core/ConvertError.h"
#include "ListMarkers.h"
#include "RichLimits.h"
#include "RunLook.h"
#include "SafeXmlReader.h"
#include "StyleChain.h"
#include "StyledTextBuilder.h"

namespace kelvo {

namespace {

// Holds what one style states itself, before inheritance. A headingLevel of 0 means the style
// states none.
struct OdtStyle {
    QString parent;
    RunLook look;
    int headingLevel = 0;
};

// The initial values describe a level no list style defines, which therefore shows a bullet. For a
// defined level, load() replaces all of them, so an absent prefix or suffix becomes empty.
struct ListLevel {
    bool bullet = true;
    QString format = QStringLiteral("1");
    QString prefix;
    QString suffix = QStringLiteral(".");
    int start = 1;
};

// A missing part gives an empty array: load() ignores it for styles.xml, while OdtReader::read()
// turns it into an error for content.xml.
QByteArray partBytes(const ZipArchive& archive, const char* name) {
    const std::optional<std::string> bytes = archive.read(name);
    return bytes ? QByteArray::fromStdString(*bytes) : QByteArray();
}

// Consumes everything up to and including the element's own end tag. An end tag reports a depth
// one lower than its start tag, so an element opened at depth 6 ends the loop at 5. The calling
// loop therefore never sees that end tag and must not have pushed anything for it.
void skipElement(SafeXmlReader& reader) {
    const int depth = reader.depth();
    while (reader.next() && reader.depth() >= depth) {
    }
}

// Collects definitions by name over several load() calls, a later part adding to or overriding an
// earlier one. Inheritance is resolved only on lookup, so a parent may be defined after its child.
class OdtStyles {
  public:
    /// Reads font faces, styles and list styles from one part (styles.xml or content.xml).
    void load(const QByteArray& xml);
    // The look with its parents' properties worked in, but without defaults(), which the caller
    // lays underneath.
    RunLook look(const QString& name) const;
    int headingLevel(const QString& name) const;
    const RunLook& defaults() const { return defaults_; }
    /// The definition of `level` (1 to 10) in list style `name`.
    ListLevel listLevel(const QString& name, int level) const;

  private:
    // Changes only the properties the element states, so that the others stay open for
    // inheritance.
    void readTextProperties(SafeXmlReader& reader, RunLook& look);

    std::map<QString, QString> fontFaces_;
    std::map<QString, OdtStyle> styles_;
    // List style name, then level from 1 to 10.
    std::map<QString, std::map<int, ListLevel>> lists_;
    // Filled from the default style of the paragraph family alone.
    RunLook defaults_;
};

void OdtStyles::readTextProperties(SafeXmlReader& reader, RunLook& look) {
    const QString weight = reader.attribute(u"fo:font-weight");
    if (!weight.isEmpty()) {
        // A keyword such as "normal" converts to 0 and so states "not bold", which can cancel a
        // bold parent; "700" passes the numeric test.
        look.bold = weight == u"bold" || weight.toInt() >= 600;
    }
    const QString style = reader.attribute(u"fo:font-style");
    if (!style.isEmpty()) {
        look.italic = style == u"italic" || style == u"oblique";
    }
    const QString underline = reader.attribute(u"style:text-underline-style");
    if (!underline.isEmpty()) {
        look.underline = underline != u"none";
    }
    const QString strike = reader.attribute(u"style:text-line-through-style");
    if (!strike.isEmpty()) {
        look.strikeOut = strike != u"none";
    }
    const QString size = reader.attribute(u"fo:font-size");
    // Just absolute point sizes are taken: "12pt" loses its last two characters and gives 12. A
    // percentage or another unit leaves the size to inheritance.
    if (size.endsWith(u"pt")) {
        bool ok = false;
        const double points = size.chopped(2).toDouble(&ok);
        if (ok && points > 0 && points < 1640) {
            look.pointSize = points;
        }
    }
    const QString colour = reader.attribute(u"fo:color");
    if (colour.startsWith(u'#')) {
        look.colour = QColor(colour);
    }
    QString family = reader.attribute(u"fo:font-family");
    const QString face = reader.attribute(u"style:font-name");
    // A declared font face wins over fo:font-family. The lookup happens now, not on use, so faces
    // have to be loaded before the styles naming them; an undeclared face name serves as the
    // family itself.
    if (!face.isEmpty()) {
        const auto found = fontFaces_.find(face);
        family = found != fontFaces_.end() ? found->second : face;
    }
    family.remove(u'\'').remove(u'"');
    if (!family.isEmpty()) {
        // The first name of a fallback list is kept: "'Liberation Serif', serif" gives Liberation
        // Serif.
        look.family = family.section(u',', 0, 0).trimmed();
    }
    // "super 58%", "sub 58%", or a raised or lowered percentage ("33% 58%", "-33% 58%").
    const QString position = reader.attribute(u"style:text-position");
    if (!position.isEmpty()) {
        const QString rise = position.section(u' ', 0, 0);
        // The first word alone decides: "33%" raises, "-33%" lowers, and "0%" gives normal
        // alignment, which overrides an inherited raised one.
        const double percent = rise.endsWith(u'%') ? rise.chopped(1).toDouble() : 0;
        look.verticalAlignment = (rise == u"super" || percent > 0)
                                     ? QTextCharFormat::AlignSuperScript
                                 : (rise == u"sub" || percent < 0) ? QTextCharFormat::AlignSubScript
                                                                   : QTextCharFormat::AlignNormal;
    }
    if (reader.attribute(u"text:display") == u"none") {
        look.hidden = true;
    }
}

// Streams through the part while three variables remember which definition is open, since
// properties arrive as child elements of the style they belong to.
void OdtStyles::load(const QByteArray& xml) {
    if (xml.isEmpty()) {
        return;
    }
    SafeXmlReader reader(xml);
    QString current;
    QString currentList;
    bool inDefault = false;
    bool inBody = false;
    while (reader.next() && !inBody) {
        // Closing a definition clears its variable, so that later properties are not credited to
        // it.
        if (reader.isEnd()) {
            if (reader.name() == u"style:style") {
                current.clear();
            } else if (reader.name() == u"style:default-style") {
                inDefault = false;
            } else if (reader.name() == u"text:list-style") {
                currentList.clear();
            }
            continue;
        }
        if (!reader.isStart()) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == u"office:body") {
            inBody = true;  // styles come before the body; the body is read elsewhere
        } else if (name == u"style:font-face") {
            fontFaces_[reader.attribute(u"style:name")] = reader.attribute(u"svg:font-family");
        } else if (name == u"style:default-style") {
            inDefault = reader.attribute(u"style:family") == u"paragraph";
        } else if (name == u"style:style") {
            current = reader.attribute(u"style:name");
            // A name already known from an earlier part is updated in place. Its heading level
            // changes only when the new definition states a positive one.
            OdtStyle& style = styles_[current];
            style.parent = reader.attribute(u"style:parent-style-name");
            bool ok = false;
            const int level = reader.attribute(u"style:default-outline-level").toInt(&ok);
            if (ok && level > 0) {
                // Outline levels may go deeper than the six heading levels used here, so level 8
                // becomes 6.
                style.headingLevel = std::min(level, 6);
            }
        } else if (name == u"style:text-properties") {
            // Text properties outside both kinds of style, such as those that format a list's
            // bullets, match neither branch and are passed over.
            if (!current.isEmpty()) {
                readTextProperties(reader, styles_[current].look);
            } else if (inDefault) {
                readTextProperties(reader, defaults_);
            }
        } else if (name == u"text:list-style") {
            currentList = reader.attribute(u"style:name");
        } else if (!currentList.isEmpty() && (name == u"text:list-level-style-bullet" ||
                                              name == u"text:list-level-style-number")) {
            const int level = reader.attribute(u"text:level").toInt();
            if (level >= 1 && level <= 10) {
                ListLevel& definition = lists_[currentList][level];
                definition.bullet = name == u"text:list-level-style-bullet";
                definition.format = reader.attribute(u"style:num-format");
                definition.prefix = reader.attribute(u"style:num-prefix");
                definition.suffix = reader.attribute(u"style:num-suffix");
                bool ok = false;
                const int start = reader.attribute(u"text:start-value").toInt(&ok);
                // An absent or unreadable start value counts as 1, while a stated 0 is kept.
                definition.start = ok ? std::clamp(start, 0, 100000) : 1;
            }
        }
    }
}

RunLook OdtStyles::look(const QString& name) const {
    return StyleChain::lookOf(styles_, name, [](const auto& style) { return style.parent; });
}

int OdtStyles::headingLevel(const QString& name) const {
    return StyleChain::headingLevelOf(styles_, name,
                                      [](const auto& style) { return style.parent; });
}

// An unknown list style or level gives the default ListLevel, a bullet.
ListLevel OdtStyles::listLevel(const QString& name, int level) const {
    const auto list = lists_.find(name);
    if (list != lists_.end()) {
        const auto found = list->second.find(level);
        if (found != list->second.end()) {
            return found->second;
        }
    }
    return {};
}

// Converts body elements to styled text. A single instance serves both read() and readNotes(), so
// the builder continues where the running text ended.
class OdtBody {
  public:
    // Keeps a reference to `styles`, which must outlive this object.
    OdtBody(const OdtStyles& styles, QTextDocument& text) : styles_(styles), out_(text) {}
    /// Reads the running text, leaving notes aside; or, with `stopBelow`, the content of the
    /// element the reader stands on.
    void read(SafeXmlReader& reader, int stopBelow = 0);
    /// Reads the bodies of the notes, each after its citation, at the end of the text.
    void readNotes(SafeXmlReader& reader);
    bool hasNotes() const { return hasNotes_; }

  private:
    // One open list. `style` is empty when the list names none; `counter` is the number of items
    // opened so far.
    struct List {
        QString style;
        int counter = 0;
    };

    void startParagraph(const QString& style, int headingLevel);
    void addText(QStringView text);
    void addVerbatim(const QString& text);
    QTextCharFormat format() const;
    QString listMarker();

    const OdtStyles& styles_;
    StyledTextBuilder out_;
    std::vector<RunLook> looks_;
    // The depth is that of the opening tag, by which read() recognises the matching end tag.
    std::vector<std::pair<int, QString>> links_;  // depth, target
    std::vector<std::pair<int, RunLook>> spans_;  // depth, look
    std::vector<List> lists_;
    // Set when a list item opens and used up by its first paragraph, so further paragraphs of the
    // item get no marker.
    bool itemMarkerPending_ = false;
    // Starts true in each paragraph, which drops its leading white space.
    bool lastWasSpace_ = true;
    RunLook paragraphLook_;
    bool hasNotes_ = false;
    // Set by readNotes() and written by the next paragraph to start.
    QString pendingCitation_;
    int citationDepth_ = 0;  // inside a note's citation (its number in the text) when set
};

// Layers the looks from paragraph to innermost span, the later one winning. Citation superscript
// comes after them so that no span can undo it. Only the innermost link counts, and one without a
// target adds no anchor.
QTextCharFormat OdtBody::format() const {
    RunLook look = paragraphLook_;
    for (const auto& [depth, span] : spans_) {
        look = look.overlaidWith(span);
    }
    QTextCharFormat format = look.format();
    if (citationDepth_ > 0) {
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    }
    if (!links_.empty() && !links_.back().second.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(links_.back().second);
    }
    return format;
}

// Needs at least one open list, as startParagraph() checks.
QString OdtBody::listMarker() {
    const int level = static_cast<int>(lists_.size());
    QString style;
    // A nested list often names no style of its own and then takes that of the nearest enclosing
    // list which does.
    for (auto list = lists_.rbegin(); list != lists_.rend(); ++list) {
        if (!list->style.isEmpty()) {
            style = list->style;
            break;
        }
    }
    const ListLevel definition = styles_.listLevel(style, std::min(level, 10));
    if (definition.bullet) {
        return QStringLiteral("• ");
    }
    // The counter already includes the current item: with a start of 5, the second item gives 5 -
    // 1 + 2 = 6.
    const int number = definition.start - 1 + lists_.back().counter;
    return definition.prefix + ListMarkers::numberText(number, definition.format) +
           definition.suffix + u' ';
}

void OdtBody::startParagraph(const QString& style, int headingLevel) {
    // A text box can open a paragraph inside an unfinished one; the text so far is closed off
    // first so the two do not merge.
    if (!out_.paragraphEmpty()) {
        out_.endParagraph();
    }
    QTextBlockFormat block;
    // A level from the element itself wins; 0, as passed for text:p, asks the paragraph style
    // instead.
    block.setHeadingLevel(headingLevel > 0 ? std::min(headingLevel, 6)
                                           : styles_.headingLevel(style));
    out_.setParagraphFormat(block);
    // Has to precede the marker and citation below, which are formatted with this look.
    paragraphLook_ = styles_.defaults().overlaidWith(styles_.look(style));
    lastWasSpace_ = true;
    if (itemMarkerPending_ && !lists_.empty()) {
        itemMarkerPending_ = false;
        addVerbatim(listMarker());
    }
    // The note's number goes after any list marker and before the note's own text. Clearing it
    // keeps the note's later paragraphs unnumbered.
    if (!pendingCitation_.isEmpty()) {
        QTextCharFormat superscript = format();
        superscript.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        out_.add(pendingCitation_, superscript);
        addVerbatim(QStringLiteral(" "));
        pendingCitation_.clear();
    }
}

// Adds text without collapsing its spaces. The looks are folded again here because the
// QTextCharFormat from format() is not what tells whether text is hidden; hidden text is dropped
// and leaves lastWasSpace_ alone.
void OdtBody::addVerbatim(const QString& text) {
    RunLook look = paragraphLook_;
    for (const auto& [depth, span] : spans_) {
        look = look.overlaidWith(span);
    }
    if (look.hidden.value_or(false)) {
        return;
    }
    out_.add(text, format());
    lastWasSpace_ = text.endsWith(u' ');
}

void OdtBody::addText(QStringView text) {
    // OpenDocument collapses white space in paragraphs, like HTML; <text:s/> keeps spaces.
    QString collapsed;
    // Runs of white space shrink to one space, even across calls: "a " in one span and " b" in the
    // next give "a b". Other characters, non-breaking spaces included, are kept.
    for (const QChar c : text) {
        if (c == u' ' || c == u'\n' || c == u'\r' || c == u'\t') {
            if (!lastWasSpace_) {
                collapsed.append(u' ');
                lastWasSpace_ = true;
            }
        } else {
            collapsed.append(c);
            lastWasSpace_ = false;
        }
    }
    if (!collapsed.isEmpty()) {
        const bool space = lastWasSpace_;
        addVerbatim(collapsed);
        lastWasSpace_ = space;
    }
}

// Relies on each citation coming before its body. The number is held until the body starts, then
// read() consumes the body up to its end tag and this loop goes on behind it.
void OdtBody::readNotes(SafeXmlReader& reader) {
    QString citation;
    bool inCitation = false;
    while (reader.next()) {
        const QStringView name = reader.name();
        if (reader.isText() && inCitation) {
            citation += reader.text();
        } else if (reader.isEnd() && name == u"text:note-citation") {
            inCitation = false;
        } else if (reader.isStart() && name == u"text:note-citation") {
            citation.clear();
            inCitation = true;
        } else if (reader.isStart() && name == u"text:note-body") {
            pendingCitation_ = citation.trimmed();
            read(reader, reader.depth());
        }
    }
}

// With stopBelow at 0 it waits for office:text. Otherwise the reader already stands on the wanted
// element, so text counts from the start.
void OdtBody::read(SafeXmlReader& reader, int stopBelow) {
    bool inText = stopBelow > 0;
    int openParagraphs = 0;  // text boxes put paragraphs inside paragraphs
    while (reader.next()) {
        // The end tag of the element the caller stood on is the first to report a depth below its
        // start depth.
        if (reader.isEnd() && reader.depth() < stopBelow) {
            return;
        }
        const QStringView name = reader.name();
        if (!inText) {
            if (reader.isStart() && name == u"office:text") {
                inText = true;
            }
            continue;
        }
        if (reader.isText()) {
            // Text between paragraphs is just the indentation of the XML.
            if (openParagraphs > 0) {
                addText(reader.text());
            }
            continue;
        }
        if (reader.isEnd()) {
            // An end tag reports one less than its start tag; adding 1 restores the depth stored
            // when the element was pushed.
            const int depth = reader.depth() + 1;
            if (name == u"text:p" || name == u"text:h") {
                out_.endParagraph();
                openParagraphs = std::max(0, openParagraphs - 1);
            } else if (depth == citationDepth_) {
                citationDepth_ = 0;
            } else if (name == u"text:list" && !lists_.empty()) {
                lists_.pop_back();
            } else if (!spans_.empty() && spans_.back().first == depth) {
                spans_.pop_back();
            } else if (!links_.empty() && links_.back().first == depth) {
                links_.pop_back();
            } else if (name == u"office:text") {
                inText = false;
            }
            continue;
        }
        if (name == u"text:p" || name == u"text:h") {
            // A heading without a readable outline level counts as level 1.
            startParagraph(reader.attribute(u"text:style-name"),
                           name == u"text:h"
                               ? std::max(1, reader.attribute(u"text:outline-level").toInt())
                               : 0);
            ++openParagraphs;
        } else if (name == u"text:span") {
            spans_.emplace_back(reader.depth(), styles_.look(reader.attribute(u"text:style-name")));
        } else if (name == u"text:a") {
            links_.emplace_back(reader.depth(), reader.attribute(u"xlink:href"));
        } else if (name == u"text:s") {
            bool ok = false;
            const int count = reader.attribute(u"text:c").toInt(&ok);
            // Without a count the element stands for one space; the upper bound limits what a huge
            // stated count can allocate.
            addVerbatim(QString(ok ? std::clamp(count, 1, 1000) : 1, u' '));
        } else if (name == u"text:tab") {
            addVerbatim(QStringLiteral("\t"));
        } else if (name == u"text:line-break") {
            // A line separator breaks the line but stays within the paragraph.
            addVerbatim(QString(QChar::LineSeparator));
        } else if (name == u"text:list") {
            // Both branches push an entry, so each list end tag pops its own list however deep the
            // nesting.
            if (lists_.size() < 10) {
                lists_.push_back({reader.attribute(u"text:style-name"), 0});
            } else {
                lists_.push_back({QString(), 0});
            }
        } else if (name == u"text:list-item") {
            if (!lists_.empty()) {
                ++lists_.back().counter;
            }
            itemMarkerPending_ = true;
        } else if (name == u"text:list-header") {
            itemMarkerPending_ = false;
        } else if (name == u"text:note-citation") {
            citationDepth_ = reader.depth();
        } else if (name == u"text:note-body") {
            // Tells OdtReader::read() that a pass for the notes is needed.
            hasNotes_ = true;
            skipElement(reader);  // notes follow the text, read by readNotes
        } else if (name == u"office:annotation" || name == u"text:tracked-changes" ||
                   name == u"text:sequence-decls" || name == u"svg:desc" || name == u"svg:title" ||
                   name == u"office:forms") {
            skipElement(reader);  // comments and settings are not the running text
        }
    }
}

}  // namespace

// A mimetype entry decides alone when present; the prefix test also accepts longer types such as
// text-template. Without one, part names decide, and word/document.xml rules the archive out.
bool OdtReader::isOdt(const ZipArchive& archive) {
    const std::optional<std::string> mimetype =
        archive.has("mimetype") ? archive.read("mimetype") : std::nullopt;
    if (mimetype) {
        return mimetype->rfind("application/vnd.oasis.opendocument.text", 0) == 0;
    }
    return archive.has("content.xml") && !archive.has("word/document.xml");
}

void OdtReader::read(const ZipArchive& archive, QTextDocument& text) {
    const QByteArray content = partBytes(archive, "content.xml");
    if (content.isEmpty()) {
        throw ConvertError("This OpenDocument text has no content part");
    }
    OdtStyles styles;
    styles.load(partBytes(archive, "styles.xml"));
    // Loaded second so that content.xml's definitions win over those of styles.xml with the same
    // name.
    styles.load(content);
    SafeXmlReader reader(content);
    OdtBody body(styles, text);
    body.read(reader);
    if (body.hasNotes()) {
        // The first reader has run to the end, so the notes need a fresh one over the same bytes.
        SafeXmlReader notes(content);
        body.readNotes(notes);
    }
}

}  // namespace kelvo
