/*
 * Turns the XML parts of a Word package into the text of a QTextDocument. Relationships lead to
 * the main part and from there to theme, styles and numbering; Body then walks the main part and
 * passes what it finds to a StyledTextBuilder. Styles resolve theme fonts while they load, so the
 * theme comes first. List counters move as paragraphs are met, so the text has to be read once and
 * in order. References in the text give the notes their numbers, which is why the note parts are
 * read last and added at the end.
 */
#include "DocxReader.h"

#include <map>
#include <unordered_map>
#include <vector>

#include "../core/ConvertError.h"
#include "FieldInstructions.h"
#include "HeadingNames.h"
#include "ListMarkers.h"
#include "RichLimits.h"
#include "RunLook.h"
#include "SafeXmlReader.h"
#include "StyleChain.h"
#include "StyledTextBuilder.h"

namespace kelvo {

namespace {

// Compared with the end of a relationship type, because the transitional and strict forms of the
// format begin their types differently.
const QString mainDocumentType = QStringLiteral("/officeDocument");

// The target is kept as written: a path that partPath resolves against the source part, or a link
// that openHyperlink uses as it is.
struct Relationship {
    QString target;
    QString type;
};
using Relationships = std::map<QString, Relationship>;

// A style as written, without what it inherits through basedOn. A heading level of 0 means that
// the style itself states none.
struct Style {
    QString basedOn;
    RunLook look;
    int headingLevel = 0;
};

struct NumberingLevel {
    QString format;  // "bullet", "decimal", "lowerLetter", ...
    QString text;    // "%1.", "•"
    int start = 1;
};

/// Numbering definitions and the running counters of each list.
struct Numbering {
    std::map<QString, std::map<int, NumberingLevel>> abstractLevels;
    std::map<QString, QString> abstractOfNum;
    // Nine counts for each num, so two lists that share an abstract definition count separately.
    std::map<QString, std::vector<int>> counters;

    QString marker(const QString& numId, int level);
};

// Counts the paragraph and returns its marker, or nothing when the list shows none. Since a call
// moves the counters, it must run once for each list paragraph, in the order of the text.
QString Numbering::marker(const QString& numId, int level) {
    const auto abstract = abstractOfNum.find(numId);
    // An unknown num, usually the 0 that takes a paragraph out of a list, and a level outside the
    // nine get no marker and are not counted.
    if (abstract == abstractOfNum.end() || level < 0 || level > 8) {
        return {};
    }
    const auto& levels = abstractLevels[abstract->second];
    std::vector<int>& count = counters[numId];
    count.resize(9, 0);
    ++count[level];
    // A new item restarts the levels below it: after 1.1 and 1.2, the next item at the top is 2,
    // and the one below it 2.1, not 2.3.
    for (int deeper = level + 1; deeper < 9; ++deeper) {
        count[deeper] = 0;
    }
    const auto own = levels.find(level);
    // Checked after counting, so an item without a visible marker still takes up a number.
    if (own == levels.end() || own->second.format == u"none") {
        return {};
    }
    if (own->second.format == u"bullet") {
        return QStringLiteral("• ");
    }
    QString text = own->second.text;
    for (int shown = 0; shown <= level; ++shown) {
        const auto of = levels.find(shown);
        const NumberingLevel defaults;
        const NumberingLevel& definition = of == levels.end() ? defaults : of->second;
        // With a start of 3, the second item gives 3 - 1 + 2 = 4. A higher level that has had no
        // item yet counts as 1, so it shows its start instead of the number before it.
        const int number = definition.start - 1 + std::max(count[shown], 1);
        // The first percent sign stays and %1 takes the number, so this looks for "%1" at level 0
        // and "%2" at level 1.
        text.replace(QStringLiteral("%%1").arg(shown + 1),
                     ListMarkers::numberText(number, definition.format));
    }
    return text + u' ';
}

// Resolves a relationship target against the folder of its source part: "../media/a.png" from
// "word/document.xml" gives "media/a.png". A leading slash counts from the package root, and ZIP
// names are written without it. Steps above the root stay at the root.
QString partPath(const QString& base, QString target) {
    if (target.startsWith(u'/')) {
        return target.mid(1);
    }
    QString folder = base.left(base.lastIndexOf(u'/') + 1);
    while (target.startsWith(QStringLiteral("../"))) {
        target = target.mid(3);
        folder.chop(1);
        folder = folder.left(folder.lastIndexOf(u'/') + 1);
    }
    return folder + target;
}

// A missing part and an empty one both give an empty array, which the loaders take as nothing to
// load.
QByteArray partBytes(const ZipArchive& archive, const QString& name) {
    const std::optional<std::string> bytes = archive.read(name.toStdString());
    return bytes ? QByteArray::fromStdString(*bytes) : QByteArray();
}

Relationships relationshipsOf(const ZipArchive& archive, const QString& part) {
    // "word/document.xml" has its relationships in "word/_rels/document.xml.rels". For an empty
    // part name the result is "_rels/.rels", the relationships of the package itself.
    const int slash = static_cast<int>(part.lastIndexOf(u'/'));
    const QString relsName = part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) +
                             QStringLiteral(".rels");
    Relationships result;
    const QByteArray xml = partBytes(archive, relsName);
    if (xml.isEmpty()) {
        return result;
    }
    SafeXmlReader reader(xml);
    while (reader.next()) {
        if (reader.isStart() && reader.name() == u"Relationship") {
            result[reader.attribute(u"Id")] = {reader.attribute(u"Target"),
                                               reader.attribute(u"Type")};
        }
    }
    return result;
}

// Takes the first match in the order of the ids. The slash in typeEnding matters: "/styles" does
// not match a type that ends in "/stylesWithEffects". The fallback is returned unchecked, so the
// part it names may be absent.
QString relatedPart(const Relationships& relationships, const QString& source,
                    const QString& typeEnding, const QString& fallback) {
    for (const auto& [id, relationship] : relationships) {
        if (relationship.type.endsWith(typeEnding)) {
            return partPath(source, relationship.target);
        }
    }
    return fallback;
}

/// The body and heading fonts of the document's theme, which runs may name instead of a
/// family ("minorHAnsi").
struct ThemeFonts {
    QString minor;
    QString major;

    void load(const QByteArray& xml) {
        if (xml.isEmpty()) {
            return;
        }
        SafeXmlReader reader(xml);
        QString* current = nullptr;
        while (reader.next()) {
            if (!reader.isStart()) {
                continue;
            }
            if (reader.name() == u"a:minorFont") {
                current = &minor;
            } else if (reader.name() == u"a:majorFont") {
                current = &major;
            } else if (reader.name() == u"a:latin" && current && current->isEmpty()) {
                *current = reader.attribute(u"typeface");
            }
        }
    }
    QString familyOf(const QString& themeName) const {
        return themeName.startsWith(u"minor")   ? minor
               : themeName.startsWith(u"major") ? major
                                                : QString();
    }
};

/// Reads one run-properties element (w:rPr) the reader stands on into `look`.
void readRunLook(SafeXmlReader& reader, const ThemeFonts& theme, RunLook& look,
                 QString* runStyle = nullptr) {
    // The end tag of an element reports one depth less than its start, so the loop stops once it
    // has taken in the end of w:rPr itself. Fields of look without an element here keep the value
    // they had.
    const int depth = reader.depth();
    while (reader.next() && reader.depth() >= depth) {
        if (!reader.isStart()) {
            continue;
        }
        const QStringView name = reader.name();
        const QString value = reader.attribute(u"w:val");
        if (name == u"w:rFonts") {
            // The first attribute that is not empty wins, in this order: ascii, hAnsi, the theme
            // font, eastAsia. If none names a font, the family stays as it was.
            QString family = reader.attribute(u"w:ascii");
            if (family.isEmpty()) {
                family = reader.attribute(u"w:hAnsi");
            }
            if (family.isEmpty()) {
                family = theme.familyOf(reader.attribute(u"w:asciiTheme"));
            }
            if (family.isEmpty()) {
                family = reader.attribute(u"w:eastAsia");
            }
            if (!family.isEmpty()) {
                look.family = family;
            }
        } else if (name == u"w:b") {
            look.bold = switchedOn(value);
        } else if (name == u"w:i") {
            look.italic = switchedOn(value);
        } else if (name == u"w:u") {
            look.underline = switchedOn(value);
        } else if (name == u"w:strike") {
            look.strikeOut = switchedOn(value);
        } else if (name == u"w:vanish") {
            // An element that switches hiding off stores false, which differs from a missing
            // element: that leaves the value unset, and addText treats unset as visible.
            look.hidden = switchedOn(value);
        } else if (name == u"w:sz") {
            bool ok = false;
            const int halfPoints = value.toInt(&ok);
            // Sizes come in half points: 21 gives 10.5 points. Zero, negative values and those
            // above 3276, which is 1638 points, are ignored.
            if (ok && halfPoints > 0 && halfPoints <= 3276) {
                look.pointSize = halfPoints / 2.0;
            }
        } else if (name == u"w:color") {
            look.colour = value == u"auto" ? QColor() : QColor(u'#' + value);
        } else if (name == u"w:vertAlign") {
            look.verticalAlignment = value == u"superscript" ? QTextCharFormat::AlignSuperScript
                                     : value == u"subscript" ? QTextCharFormat::AlignSubScript
                                                             : QTextCharFormat::AlignNormal;
        } else if (name == u"w:rStyle" && runStyle) {
            *runStyle = value;
        }
    }
}

// Takes in the end tag too, so the caller's next step is behind the element and no end handler
// runs for it.
void skipElement(SafeXmlReader& reader) {
    const int depth = reader.depth();
    while (reader.next() && reader.depth() >= depth) {
    }
}

// Holds the styles by id and, apart from them, the document defaults, over which Body lays the
// look of a style. load has to run before the first question.
class Styles {
  public:
    explicit Styles(ThemeFonts theme) : theme_(std::move(theme)) {}
    void load(const QByteArray& xml);
    const ThemeFonts& theme() const { return theme_; }
    /// The look of a style with everything it is based on, and its heading level.
    RunLook look(const QString& id) const;
    int headingLevel(const QString& id) const;
    const RunLook& defaults() const { return defaults_; }

  private:
    ThemeFonts theme_;
    std::map<QString, Style> styles_;
    RunLook defaults_;
};

void Styles::load(const QByteArray& xml) {
    if (xml.isEmpty()) {
        return;
    }
    SafeXmlReader reader(xml);
    QString current;
    bool inDefaults = false;
    while (reader.next()) {
        if (reader.isEnd() && reader.name() == u"w:rPrDefault") {
            inDefaults = false;
        }
        if (!reader.isStart()) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == u"w:rPrDefault") {
            inDefaults = true;
        } else if (name == u"w:style") {
            current = reader.attribute(u"w:styleId");
        } else if (name == u"w:name" && !current.isEmpty()) {
            // A heading name and an outline level both set the heading level; whichever comes
            // later in the style wins.
            const int level = HeadingNames::levelOf(reader.attribute(u"w:val"));
            if (level > 0) {
                styles_[current].headingLevel = level;
            }
        } else if (name == u"w:basedOn" && !current.isEmpty()) {
            styles_[current].basedOn = reader.attribute(u"w:val");
        } else if (name == u"w:outlineLvl" && !current.isEmpty()) {
            bool ok = false;
            const int level = reader.attribute(u"w:val").toInt(&ok);
            // Outline levels count from 0: 0 becomes heading 1 and 5 becomes heading 6. Higher
            // ones, such as 9 for body text, set no level.
            if (ok && level >= 0 && level < 6) {
                styles_[current].headingLevel = level + 1;
            }
        } else if (name == u"w:rPr") {
            if (inDefaults) {
                readRunLook(reader, theme_, defaults_);
            } else if (!current.isEmpty()) {
                readRunLook(reader, theme_, styles_[current].look);
            }
        }
    }
}

RunLook Styles::look(const QString& id) const {
    return StyleChain::lookOf(styles_, id, [](const auto& style) { return style.basedOn; });
}

int Styles::headingLevel(const QString& id) const {
    return StyleChain::headingLevelOf(styles_, id, [](const auto& style) { return style.basedOn; });
}

Numbering numberingOf(const QByteArray& xml) {
    Numbering numbering;
    if (xml.isEmpty()) {
        return numbering;
    }
    SafeXmlReader reader(xml);
    QString abstract, num;
    int level = -1;
    while (reader.next()) {
        if (!reader.isStart()) {
            continue;
        }
        const QStringView name = reader.name();
        const QString value = reader.attribute(u"w:val");
        if (name == u"w:abstractNum") {
            // One id is cleared as the other is set, so later elements can tell by them whether
            // they lie in an abstract definition or in a num.
            abstract = reader.attribute(u"w:abstractNumId");
            num.clear();
        } else if (name == u"w:num") {
            num = reader.attribute(u"w:numId");
            abstract.clear();
        } else if (name == u"w:abstractNumId" && !num.isEmpty()) {
            numbering.abstractOfNum[num] = value;
        } else if (name == u"w:lvl" && !abstract.isEmpty()) {
            level = reader.attribute(u"w:ilvl").toInt();
        } else if (!abstract.isEmpty() && level >= 0 && level < 9) {
            NumberingLevel& definition = numbering.abstractLevels[abstract][level];
            if (name == u"w:numFmt") {
                definition.format = value;
            } else if (name == u"w:lvlText") {
                definition.text = value;
            } else if (name == u"w:start") {
                definition.start = std::clamp(value.toInt(), 0, 100000);
            }
        }
    }
    return numbering;
}

// Turns elements into builder calls. The paragraph fields gather what w:pPr states,
// paragraphPropertiesDone makes a format and a look of them, and runs lay their own look on top.
// The styles, numbering and relationships are held by reference and must outlive it.
class Body {
  public:
    Body(const Styles& styles, Numbering& numbering, const Relationships& relationships,
         QTextDocument& text)
        : styles_(styles), numbering_(numbering), relationships_(relationships), out_(text) {}

    /// Reads the main text, up to the end of the element at `stopBelow` when that is given;
    /// note references become numbers and are remembered.
    void read(SafeXmlReader& reader, int stopBelow = 0);
    /// Reads the notes of a footnotes or endnotes part that the text referred to, each after
    /// its number, at the end of the text.
    void readNotes(SafeXmlReader& reader, const QString& kind);
    bool hasNotes() const { return !noteNumbers_.empty(); }

  private:
    // A complex field between its begin and end marks. Its instruction grows until the separate
    // mark, when href is taken from it; what follows is the result that readers see.
    struct Field {
        QString instruction;
        QString href;
        bool inResult = false;
    };

    void startParagraph() {
        // Ends a paragraph that still has text, as when a text box opens a paragraph inside
        // another.
        if (!out_.paragraphEmpty()) {
            out_.endParagraph();
        }
        paragraphStyle_.clear();
        numId_.clear();
        numLevel_ = 0;
        alignment_ = Qt::AlignLeft;
        spaceBefore_.reset();
        spaceAfter_.reset();
        // Stays set until paragraphPropertiesDone has run, so that a paragraph without w:pPr also
        // gets its format: at its first run or, without one, at its end.
        markerPending_ = true;
    }
    /// Where one read stands: what the text that comes next belongs to.
    struct Place {
        explicit Place(SafeXmlReader& xml) : reader(xml) {}

        SafeXmlReader& reader;
        bool inParagraphProperties = false;
        bool inRun = false;
        bool inText = false;
        bool inInstruction = false;
        std::vector<int> hyperlinkDepths;  // of the open links and simple fields
    };
    /// What an element does, by its qualified name, where it starts or ends.
    using ElementTable = std::unordered_map<QStringView, void (*)(Body&, Place&)>;
    // The keys are views of string literals, which last as long as the program, so the tables can
    // keep them without a copy.
    static const ElementTable& startElements();
    static const ElementTable& paragraphPropertyElements();
    static const ElementTable& endElements();
    static void startsParagraph(Body& body, Place& place);
    static void opensParagraphProperties(Body& body, Place& place);
    static void skipsElement(Body& body, Place& place);

    void readSpacing(const SafeXmlReader& reader);
    void readAlignment(const SafeXmlReader& reader);
    void readRunProperties(SafeXmlReader& reader);
    void addSymbol(const SafeXmlReader& reader);
    void readFieldCharacter(const SafeXmlReader& reader);
    void openHyperlink(Place& place);
    void addNoteReference(const SafeXmlReader& reader);
    void paragraphPropertiesDone();
    void addText(const QString& text);
    QString currentHref() const;
    // Looks at the whole stack: the result of a field nested in another's instruction is part of
    // that instruction and stays hidden.
    bool inFieldInstruction() const {
        for (const Field& field : fields_) {
            if (!field.inResult) {
                return true;
            }
        }
        return false;
    }

    const Styles& styles_;
    Numbering& numbering_;
    const Relationships& relationships_;
    StyledTextBuilder out_;
    QString paragraphStyle_;
    QString numId_;
    int numLevel_ = 0;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    std::optional<double> spaceBefore_;  // points
    std::optional<double> spaceAfter_;
    bool markerPending_ = false;
    RunLook paragraphLook_;
    RunLook runLook_;
    std::vector<QString> hyperlinks_;
    std::vector<Field> fields_;
    std::map<QString, int> noteNumbers_;  // "footnote 2" -> 1
    // The number of the note being read, 0 in the main text.
    int currentNote_ = 0;

    void addNoteNumber(int number);
};

void Body::addNoteNumber(int number) {
    if (markerPending_) {
        paragraphPropertiesDone();
    }
    QTextCharFormat format = runLook_.format();
    format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    out_.add(QString::number(number), format);
}

void Body::paragraphPropertiesDone() {
    QTextBlockFormat format;
    format.setHeadingLevel(styles_.headingLevel(paragraphStyle_));
    format.setAlignment(alignment_);
    if (spaceBefore_) {
        format.setTopMargin(*spaceBefore_);
    }
    if (spaceAfter_) {
        format.setBottomMargin(*spaceAfter_);
    }
    out_.setParagraphFormat(format);
    // The document defaults lie at the bottom and the style on top; a paragraph that names no
    // style uses the one with the id "Normal".
    paragraphLook_ = styles_.defaults().overlaidWith(
        styles_.look(paragraphStyle_.isEmpty() ? QStringLiteral("Normal") : paragraphStyle_));
    runLook_ = paragraphLook_;
    if (markerPending_) {
        // Fetching the marker moves the list counter, so the flag makes sure that it happens once
        // a paragraph even when this method runs again.
        markerPending_ = false;
        if (!numId_.isEmpty()) {
            const QString marker = numbering_.marker(numId_, numLevel_);
            if (!marker.isEmpty()) {
                out_.add(marker, paragraphLook_.format());
            }
        }
    }
}

QString Body::currentHref() const {
    // Goes from the innermost field outwards, so a field without a link, such as a page number,
    // keeps the link of the field around it. Fields go before w:hyperlink elements.
    for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
        if (!field->href.isEmpty()) {
            return field->href;
        }
    }
    return hyperlinks_.empty() ? QString() : hyperlinks_.back();
}

void Body::addText(const QString& text) {
    // Tabs, breaks and symbols come through here as well, so they vanish from field instructions
    // and hidden runs just as letters do.
    if (text.isEmpty() || inFieldInstruction() || runLook_.hidden.value_or(false)) {
        return;
    }
    // Must come before the format is taken, because it resets runLook_ to the look of the
    // paragraph.
    if (markerPending_) {
        paragraphPropertiesDone();
    }
    QTextCharFormat format = runLook_.format();
    const QString href = currentHref();
    if (!href.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(href);
    }
    out_.add(text, format);
}

void Body::read(SafeXmlReader& reader, int stopBelow) {
    Place place(reader);
    while (reader.next()) {
        // With the default 0 the reading goes on to the end of the part. For a note, stopBelow is
        // the depth of the note element, whose end tag reports one less.
        if (reader.isEnd() && reader.depth() < stopBelow) {
            return;
        }
        if (reader.isText()) {
            if (place.inText) {
                addText(reader.text().toString());
            } else if (place.inInstruction && !fields_.empty()) {
                fields_.back().instruction += reader.text();
            }
            continue;
        }
        // Inside w:pPr the small table applies, where w:tab has no row: there it describes a tab
        // stop, not a tab character.
        const ElementTable& table = reader.isEnd()                ? endElements()
                                    : place.inParagraphProperties ? paragraphPropertyElements()
                                                                  : startElements();
        // An element without a row is passed through, not skipped, so runs inside table cells or
        // inserted text are still read.
        if (const auto handler = table.find(reader.name()); handler != table.end()) {
            handler->second(*this, place);
        }
    }
}

// Rows that more than one element table holds.
void Body::startsParagraph(Body& body, Place&) {
    body.startParagraph();
}

void Body::opensParagraphProperties(Body&, Place& place) {
    place.inParagraphProperties = true;
}

void Body::skipsElement(Body&, Place& place) {
    skipElement(place.reader);
}

const Body::ElementTable& Body::endElements() {
    static const auto closesLink = [](Body& body, Place& place) {
        // The end tag reports one depth less than the start tag whose depth was recorded, hence
        // the + 1. Both stacks shrink together.
        if (!place.hyperlinkDepths.empty() &&
            place.hyperlinkDepths.back() == place.reader.depth() + 1) {
            place.hyperlinkDepths.pop_back();
            body.hyperlinks_.pop_back();
        }
    };
    static const ElementTable table = {
        {u"w:t", [](Body&, Place& place) { place.inText = false; }},
        {u"w:instrText", [](Body&, Place& place) { place.inInstruction = false; }},
        {u"w:pPr",
         [](Body& body, Place& place) {
             place.inParagraphProperties = false;
             body.paragraphPropertiesDone();
         }},
        {u"w:r",
         [](Body& body, Place& place) {
             place.inRun = false;
             body.runLook_ = body.paragraphLook_;
         }},
        {u"w:p",
         [](Body& body, Place&) {
             if (body.markerPending_) {
                 body.paragraphPropertiesDone();
             }
             body.out_.endParagraph();
         }},
        {u"w:hyperlink", closesLink},
        {u"w:fldSimple", closesLink},
    };
    return table;
}

// Inside a paragraph's properties only these count; the rest is ignored.
const Body::ElementTable& Body::paragraphPropertyElements() {
    static const ElementTable table = {
        {u"w:p", startsParagraph},
        {u"w:pPr", opensParagraphProperties},
        {u"w:pStyle",
         [](Body& body, Place& place) { body.paragraphStyle_ = place.reader.attribute(u"w:val"); }},
        {u"w:ilvl",
         [](Body& body, Place& place) {
             body.numLevel_ = place.reader.attribute(u"w:val").toInt();
         }},
        {u"w:numId",
         [](Body& body, Place& place) { body.numId_ = place.reader.attribute(u"w:val"); }},
        {u"w:spacing", [](Body& body, Place& place) { body.readSpacing(place.reader); }},
        {u"w:jc", [](Body& body, Place& place) { body.readAlignment(place.reader); }},
        // The paragraph mark's own look, section settings.
        {u"w:rPr", skipsElement},
        {u"w:sectPr", skipsElement},
    };
    return table;
}

const Body::ElementTable& Body::startElements() {
    static const auto breaksLine = [](Body& body, Place& place) {
        if (place.inRun) {
            // A line separator breaks the line inside the paragraph, where a line feed would stand
            // for a new block in a QTextDocument.
            body.addText(QString(QChar::LineSeparator));
        }
    };
    static const auto refersToNote = [](Body& body, Place& place) {
        body.addNoteReference(place.reader);
    };
    static const auto marksNote = [](Body& body, Place&) {
        // The mark stands inside the note itself and repeats its number there; in the main text it
        // gives nothing.
        if (body.currentNote_ > 0) {
            body.addNoteNumber(body.currentNote_);
        }
    };
    static const ElementTable table = {
        {u"w:p", startsParagraph},
        {u"w:pPr", opensParagraphProperties},
        {u"w:r",
         [](Body& body, Place& place) {
             place.inRun = true;
             if (body.markerPending_) {
                 body.paragraphPropertiesDone();
             }
             body.runLook_ = body.paragraphLook_;
         }},
        {u"w:rPr",
         [](Body& body, Place& place) {
             if (place.inRun) {
                 body.readRunProperties(place.reader);
             }
         }},
        {u"w:t", [](Body&, Place& place) { place.inText = true; }},
        {u"w:tab",
         [](Body& body, Place& place) {
             if (place.inRun) {
                 body.addText(QStringLiteral("\t"));
             }
         }},
        {u"w:br", breaksLine},
        {u"w:cr", breaksLine},
        {u"w:noBreakHyphen", [](Body& body, Place&) { body.addText(QString(QChar(0x2011))); }},
        {u"w:sym", [](Body& body, Place& place) { body.addSymbol(place.reader); }},
        {u"w:instrText", [](Body&, Place& place) { place.inInstruction = true; }},
        {u"w:fldChar", [](Body& body, Place& place) { body.readFieldCharacter(place.reader); }},
        {u"w:hyperlink", [](Body& body, Place& place) { body.openHyperlink(place); }},
        {u"w:fldSimple",
         [](Body& body, Place& place) {
             // This kind of field has its whole instruction in an attribute and its result as
             // content, so it is handled like a link element and not through fields_.
             body.hyperlinks_.push_back(
                 FieldInstructions::hyperlinkOf(place.reader.attribute(u"w:instr")));
             place.hyperlinkDepths.push_back(place.reader.depth());
         }},
        {u"w:footnoteReference", refersToNote},
        {u"w:endnoteReference", refersToNote},
        {u"w:footnoteRef", marksNote},
        {u"w:endnoteRef", marksNote},
        // Deleted text, duplicate renderings, page settings.
        {u"w:del", skipsElement},
        {u"w:moveFrom", skipsElement},
        {u"mc:Fallback", skipsElement},
        {u"w:sectPr", skipsElement},
    };
    return table;
}

void Body::readSpacing(const SafeXmlReader& reader) {
    bool ok = false;
    const int before = reader.attribute(u"w:before").toInt(&ok);
    if (ok) {
        // Distances come in twentieths of a point: 240 gives 12 points, and the limit 31680 gives
        // 1584. A missing attribute fails to convert and leaves the value as it was.
        spaceBefore_ = std::clamp(before, 0, 31680) / 20.0;
    }
    const int after = reader.attribute(u"w:after").toInt(&ok);
    if (ok) {
        spaceAfter_ = std::clamp(after, 0, 31680) / 20.0;
    }
}

void Body::readAlignment(const SafeXmlReader& reader) {
    const QString value = reader.attribute(u"w:val");
    alignment_ = value == u"center"                       ? Qt::AlignHCenter
                 : (value == u"right" || value == u"end") ? Qt::AlignRight
                 : value == u"both"                       ? Qt::AlignJustify
                                                          : Qt::AlignLeft;
}

void Body::readRunProperties(SafeXmlReader& reader) {
    RunLook direct;
    QString runStyle;
    readRunLook(reader, styles_.theme(), direct, &runStyle);
    // Builds the look anew from three layers, paragraph, run style and direct formatting, so
    // nothing is carried over from the run before.
    runLook_ = paragraphLook_.overlaidWith(styles_.look(runStyle)).overlaidWith(direct);
}

void Body::addSymbol(const SafeXmlReader& reader) {
    bool ok = false;
    const uint code = reader.attribute(u"w:char").toUInt(&ok, 16);
    // Leaves out control characters and codes from 0xD800 up: surrogates, and private codes such
    // as F0B7, whose shape depends on a symbol font. 2022 gives a bullet.
    if (ok && code > 0x1F && code < 0xD800) {
        addText(QString(QChar(static_cast<char16_t>(code))));
    }
}

void Body::readFieldCharacter(const SafeXmlReader& reader) {
    const QString type = reader.attribute(u"w:fldCharType");
    if (type == u"begin") {
        if (fields_.size() < 64) {
            fields_.push_back({});
        }
    } else if (type == u"separate" && !fields_.empty()) {
        // From here on the text of this field is shown. The instruction may come in several
        // pieces, so href is worked out now that it is complete.
        fields_.back().inResult = true;
        fields_.back().href = FieldInstructions::hyperlinkOf(fields_.back().instruction);
    } else if (type == u"end" && !fields_.empty()) {
        fields_.pop_back();
    }
}

void Body::openHyperlink(Place& place) {
    QString href;
    const auto target = relationships_.find(place.reader.attribute(u"r:id"));
    if (target != relationships_.end()) {
        href = target->second.target;
    }
    const QString anchor = place.reader.attribute(u"w:anchor");
    // A link within the document has no relationship and becomes "#" and the anchor, such as
    // "#intro".
    if (href.isEmpty() && !anchor.isEmpty()) {
        href = u'#' + anchor;
    }
    // Pushed even when empty, so that closesLink finds an entry to pop for this element.
    hyperlinks_.push_back(href);
    place.hyperlinkDepths.push_back(place.reader.depth());
}

void Body::addNoteReference(const SafeXmlReader& reader) {
    // Footnotes and endnotes share one count in the order of first reference: footnote 2, endnote
    // 1 and footnote 2 again give 1, 2 and 1.
    const QString key = (reader.name().startsWith(u"w:footnote") ? QStringLiteral("footnote ")
                                                                 : QStringLiteral("endnote ")) +
                        reader.attribute(u"w:id");
    if (!noteNumbers_.count(key)) {
        const int number = static_cast<int>(noteNumbers_.size()) + 1;
        noteNumbers_[key] = number;
    }
    addNoteNumber(noteNumbers_[key]);
}

}  // namespace

// The notes come out in the order of their part, not sorted by number.
void Body::readNotes(SafeXmlReader& reader, const QString& kind) {
    const QString element = QStringLiteral("w:") + kind;
    while (reader.next()) {
        if (!reader.isStart() || reader.name() != element) {
            continue;
        }
        // The key has to be built as in addNoteReference, "footnote 2" for example, or no note
        // would be found.
        const auto number = noteNumbers_.find(kind + u' ' + reader.attribute(u"w:id"));
        if (number == noteNumbers_.end()) {
            skipElement(reader);  // separators, and notes nothing refers to
            continue;
        }
        currentNote_ = number->second;
        read(reader, reader.depth());
        currentNote_ = 0;
    }
}

bool DocxReader::isDocx(const ZipArchive& archive) {
    // The second test takes in packages whose main part goes by another name; read finds that name
    // through the relationships of the package.
    return archive.has("word/document.xml") || archive.has("[Content_Types].xml");
}

void DocxReader::read(const ZipArchive& archive, QTextDocument& text) {
    const Relationships packageRelationships = relationshipsOf(archive, QStringLiteral(""));
    const QString document = relatedPart(packageRelationships, QString(), mainDocumentType,
                                         QStringLiteral("word/document.xml"));
    const QByteArray documentXml = partBytes(archive, document);
    if (documentXml.isEmpty()) {
        throw ConvertError("This Word document has no text part");
    }
    const Relationships relationships = relationshipsOf(archive, document);
    ThemeFonts theme;
    theme.load(partBytes(archive, relatedPart(relationships, document, QStringLiteral("/theme"),
                                              QStringLiteral("word/theme/theme1.xml"))));
    Styles styles(std::move(theme));
    styles.load(partBytes(archive, relatedPart(relationships, document, QStringLiteral("/styles"),
                                               QStringLiteral("word/styles.xml"))));
    Numbering numbering = numberingOf(
        partBytes(archive, relatedPart(relationships, document, QStringLiteral("/numbering"),
                                       QStringLiteral("word/numbering.xml"))));
    SafeXmlReader reader(documentXml);
    Body body(styles, numbering, relationships, text);
    body.read(reader);
    if (body.hasNotes()) {
        for (const char* kind : {"footnote", "endnote"}) {
            const QString type = QStringLiteral("/%1s").arg(QString::fromLatin1(kind));
            const QByteArray notes =
                partBytes(archive, relatedPart(relationships, document, type, QString()));
            if (!notes.isEmpty()) {
                SafeXmlReader notesReader(notes);
                body.readNotes(notesReader, QString::fromLatin1(kind));
            }
        }
    }
}

}  // namespace kelvo
