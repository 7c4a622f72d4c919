#include "DocxReader.h"

#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DocxFormFields.h"
#include "DocxNumbering.h"
#include "DocxParagraphLook.h"
#include "DocxPictures.h"
#include "DocxSection.h"
#include "DocxTables.h"
#include "engine/core/ConvertError.h"
#include "engine/document/io/SafeXmlReader.h"
#include "engine/document/model/FieldInstructions.h"
#include "engine/document/model/HeadingNames.h"
#include "engine/document/model/ListNumbering.h"
#include "engine/document/model/NoteMarks.h"
#include "engine/document/model/PageFrame.h"
#include "engine/document/model/PageSetup.h"
#include "engine/document/model/Pictures.h"
#include "engine/document/model/RichLimits.h"
#include "engine/document/model/RunLook.h"
#include "engine/document/model/SectionColumns.h"
#include "engine/document/model/StyleChain.h"
#include "engine/document/model/StyledTextBuilder.h"

namespace kelvo {

namespace {

const QString mainDocumentType = QStringLiteral("/officeDocument");

struct Relationship {
    QString target;
    QString type;
    bool external = false;
};
using Relationships = std::map<QString, Relationship>;

struct Style {
    QString basedOn;
    RunLook look;
    DocxParagraphLook paragraph;
    DocxBorders tableBorders;
    DocxTableStyle table;  // the looks of a table style's parts
    int headingLevel = 0;
};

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

QByteArray partBytes(const ZipArchive& archive, const QString& name) {
    const std::optional<std::string> bytes = archive.read(name.toStdString());
    return bytes ? QByteArray::fromStdString(*bytes) : QByteArray();
}

Relationships relationshipsOf(const ZipArchive& archive, const QString& part) {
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
            result[reader.attribute(u"Id")] = {
                reader.attribute(u"Target"), reader.attribute(u"Type"),
                reader.attribute(u"TargetMode").compare(u"External", Qt::CaseInsensitive) == 0};
        }
    }
    return result;
}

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
    const int depth = reader.depth();
    while (reader.next() && reader.depth() >= depth) {
        if (!reader.isStart()) {
            continue;
        }
        const QStringView name = reader.name();
        const QString value = reader.attribute(u"w:val");
        if (name == u"w:rFonts") {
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
            look.hidden = switchedOn(value);
        } else if (name == u"w:sz") {
            bool ok = false;
            const int halfPoints = value.toInt(&ok);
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

void skipElement(SafeXmlReader& reader) {
    const int depth = reader.depth();
    while (reader.next() && reader.depth() >= depth) {
    }
}

class Styles {
  public:
    explicit Styles(ThemeFonts theme) : theme_(std::move(theme)) {}
    void load(const QByteArray& xml);
    const ThemeFonts& theme() const { return theme_; }
    /// The look of a style with everything it is based on, and its heading level.
    RunLook look(const QString& id) const;
    DocxParagraphLook paragraphLook(const QString& id) const;
    DocxBorders tableBorders(const QString& id) const;
    /// A table style's parts, each from the style nearest `id` in its chain that has it.
    DocxTableStyle tableStyle(const QString& id) const;
    int headingLevel(const QString& id) const;
    const RunLook& defaults() const { return defaults_; }
    const DocxParagraphLook& paragraphDefaults() const { return paragraphDefaults_; }

  private:
    void readParagraphLook(SafeXmlReader& reader, DocxParagraphLook& look);

    ThemeFonts theme_;
    std::map<QString, Style> styles_;
    RunLook defaults_;
    DocxParagraphLook paragraphDefaults_;
};

void Styles::readParagraphLook(SafeXmlReader& reader, DocxParagraphLook& look) {
    const int depth = reader.depth();
    while (reader.next() && reader.depth() >= depth) {
        if (reader.isStart() && !readParagraphProperty(reader, look) && reader.name() == u"w:rPr") {
            skipElement(reader);
        }
    }
}

void Styles::load(const QByteArray& xml) {
    if (xml.isEmpty()) {
        return;
    }
    SafeXmlReader reader(xml);
    QString current;
    bool inDefaults = false;
    while (reader.next()) {
        if (reader.isEnd() && reader.name() == u"w:docDefaults") {
            inDefaults = false;
        }
        if (!reader.isStart()) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == u"w:docDefaults") {
            inDefaults = true;
        } else if (name == u"w:style") {
            current = reader.attribute(u"w:styleId");
        } else if (name == u"w:tblStylePr") {
            // A table style's looks for its first row, last column and so on, given to the
            // cells of those parts.
            if (current.isEmpty()) {
                skipElement(reader);
                continue;
            }
            DocxCellLook& part = styles_[current].table.parts[reader.attribute(u"w:type")];
            DocxTables::readCellLook(reader, part, [this](SafeXmlReader& inner, RunLook& look) {
                readRunLook(inner, theme_, look);
            });
        } else if (name == u"w:tcPr" && !current.isEmpty()) {
            // A table style's cell properties are those of the whole table's cells.
            DocxCellLook& whole = styles_[current].table.parts[QStringLiteral("wholeTable")];
            DocxTables::readCellLook(reader, whole,
                                     [](SafeXmlReader& inner, RunLook&) { skipElement(inner); });
        } else if ((name == u"w:tblStyleRowBandSize" || name == u"w:tblStyleColBandSize") &&
                   !current.isEmpty()) {
            bool ok = false;
            const int band = reader.attribute(u"w:val").toInt(&ok);
            if (ok && band > 0) {
                (name == u"w:tblStyleRowBandSize" ? styles_[current].table.rowBand
                                                  : styles_[current].table.columnBand) = band;
            }
        } else if (name == u"w:name" && !current.isEmpty()) {
            const int level = HeadingNames::levelOf(reader.attribute(u"w:val"));
            if (level > 0) {
                styles_[current].headingLevel = level;
            }
        } else if (name == u"w:basedOn" && !current.isEmpty()) {
            styles_[current].basedOn = reader.attribute(u"w:val");
        } else if (name == u"w:outlineLvl" && !current.isEmpty()) {
            bool ok = false;
            const int level = reader.attribute(u"w:val").toInt(&ok);
            if (ok && level >= 0 && level < 6) {
                styles_[current].headingLevel = level + 1;
            }
        } else if (name == u"w:rPr") {
            if (inDefaults) {
                readRunLook(reader, theme_, defaults_);
            } else if (!current.isEmpty()) {
                readRunLook(reader, theme_, styles_[current].look);
            }
        } else if (name == u"w:pPr") {
            if (inDefaults) {
                readParagraphLook(reader, paragraphDefaults_);
            } else if (!current.isEmpty()) {
                readParagraphLook(reader, styles_[current].paragraph);
            }
        } else if (name == u"w:tblBorders" && !current.isEmpty()) {
            styles_[current].tableBorders = DocxTables::readBorders(reader);
        }
    }
}

RunLook Styles::look(const QString& id) const {
    return StyleChain::lookOf(styles_, id, [](const auto& style) { return style.basedOn; });
}

DocxParagraphLook Styles::paragraphLook(const QString& id) const {
    const auto chain = StyleChain::of(styles_, id, [](const auto& style) { return style.basedOn; });
    DocxParagraphLook look;
    for (auto style = chain.rbegin(); style != chain.rend(); ++style) {
        look = look.overlaidWith((*style)->paragraph);
    }
    return look;
}

DocxTableStyle Styles::tableStyle(const QString& id) const {
    DocxTableStyle style;
    for (const Style* link :
         StyleChain::of(styles_, id, [](const auto& style) { return style.basedOn; })) {
        style.parts.insert(link->table.parts.begin(), link->table.parts.end());
        if (!style.rowBand) {
            style.rowBand = link->table.rowBand;
        }
        if (!style.columnBand) {
            style.columnBand = link->table.columnBand;
        }
    }
    return style;
}

DocxBorders Styles::tableBorders(const QString& id) const {
    for (const Style* style :
         StyleChain::of(styles_, id, [](const auto& style) { return style.basedOn; })) {
        if (style->tableBorders.any()) {
            return style->tableBorders;
        }
    }
    return {};
}

int Styles::headingLevel(const QString& id) const {
    return StyleChain::headingLevelOf(styles_, id, [](const auto& style) { return style.basedOn; });
}

// The most sections whose pages are kept; later ones print on the last one's page.
constexpr std::size_t maxSections = 1000;

/// What one part of the package is read with, besides its text.
struct PartContext {
    const ZipArchive* archive;
    QString name;  ///< the part's own path, for its relationships' targets
    Relationships relationships;
    std::deque<DocxTablePlan> tables;
};

/// How a part's text is kept: the body with its pictures, or a header or footer with its
/// page fields.
enum class PartKind { body, headerOrFooter };

class Body {
  public:
    Body(const Styles& styles, const DocxNumbering& numbering, PartContext part, PartKind kind,
         double columnPoints, QTextDocument& text)
        : styles_(styles),
          numbering_(numbering),
          part_(std::move(part)),
          kind_(kind),
          columnPoints_(columnPoints),
          text_(text),
          pictureHome_(&text),
          out_(text) {}

    /// Keeps the pictures this part shows as resources of `home`, the main text, where the
    /// header or footer being read finds them when it is printed.
    void keepPicturesIn(QTextDocument& home) { pictureHome_ = &home; }

    /// Reads the main text, up to the end of the element at `stopBelow` when that is given;
    /// note references become numbers and are remembered.
    void read(SafeXmlReader& reader, int stopBelow = 0);
    /// Reads the notes of a footnotes or endnotes part that the text referred to, each after
    /// its number, at the end of the text; `notes` is that part.
    void readNotes(SafeXmlReader& reader, const QString& kind, PartContext notes);
    bool hasNotes() const { return !noteNumbers_.empty(); }
    /// How the footnotes and the endnotes are numbered, before the text is read.
    void numberNotes(NoteMarks::Numbering footnotes, NoteMarks::Numbering endnotes) {
        footnoteCounter_ = NoteMarks::NoteCounter(std::move(footnotes));
        endnoteCounter_ = NoteMarks::NoteCounter(std::move(endnotes));
    }
    /// The last section the text stated.
    const std::optional<DocxSection>& section() const { return section_; }
    /// Every section the text stated, in order; the paragraph or table that starts each one,
    /// after the first, carries SectionColumns::sectionBegins with its index.
    const std::vector<DocxSection>& sections() const { return sections_; }

  private:
    struct Field {
        QString instruction;
        QString href;
        bool inResult = false;
        bool resultReplaced = false;  // a page field in a header: its character stands for it
    };
    struct OpenTable {
        QTextTable* table = nullptr;
        DocxTablePlan plan;
        std::size_t nextCell = 0;
    };
    struct PendingPicture {
        QString relationshipId;
        QSizeF points;
        QString description;
        bool chart;  ///< a chart, drawn from its data; emplace() starts it false
    };

    void startParagraph() {
        if (!out_.paragraphEmpty()) {
            out_.endParagraph();
        }
        paragraphStyle_.clear();
        directLook_ = DocxParagraphLook();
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
    static const ElementTable& startElements();
    static const ElementTable& paragraphPropertyElements();
    static const ElementTable& endElements();
    static void startsParagraph(Body& body, Place& place);
    static void opensParagraphProperties(Body& body, Place& place);
    static void skipsElement(Body& body, Place& place);

    void skip(SafeXmlReader& reader);
    void readRunProperties(SafeXmlReader& reader);
    void addSymbol(const SafeXmlReader& reader);
    void readFieldCharacter(SafeXmlReader& reader);
    void addChartStandIn(const PendingPicture& picture);
    void readSimpleField(Place& place);
    void openHyperlink(Place& place);
    void addNoteReference(const SafeXmlReader& reader);
    void paragraphPropertiesDone();
    /// Drops the space between paragraphs of one style where either asks for it.
    void collapseSpacing(QTextBlockFormat& format, const QString& style, bool contextual);
    void applyList(QTextBlockFormat& format, const DocxParagraphLook& look);
    /// Counts the list item and keeps its printed marker and indents on `format`.
    void markItem(QTextBlockFormat& format, const QString& numId, int level);
    void addText(const QString& text);
    /// A page break, or a column break (which starts a new page where its section has one
    /// column).
    void breakPage(bool column = false);
    void breakBeforeMore();
    void startTable();
    void startCell(SafeXmlReader& reader);
    void endTable();
    void addPicture();
    QString currentHref() const;
    bool inFieldInstruction() const {
        for (const Field& field : fields_) {
            if (!field.inResult) {
                return true;
            }
        }
        return false;
    }
    bool inReplacedField() const {
        for (const Field& field : fields_) {
            if (field.resultReplaced) {
                return true;
            }
        }
        return false;
    }

    const Styles& styles_;
    const DocxNumbering& numbering_;
    PartContext part_;
    PartKind kind_;
    double columnPoints_;
    QTextDocument& text_;
    StyledTextBuilder out_;
    QString paragraphStyle_;
    DocxParagraphLook directLook_;
    QTextBlockFormat blockFormat_;  // of the current paragraph
    QString previousStyle_;         // of the paragraph before it
    bool previousContextual_ = false;
    bool markerPending_ = false;
    bool pageBreakPending_ = false;
    bool columnBreakPending_ = false;
    bool columnBreak_ = false;     // the paragraph's break is a column break
    bool breakAfterText_ = false;  // a page break in the paragraph, to split it at more text
    bool breakOnly_ = false;       // so far the paragraph holds a page break and nothing else
    bool listItem_ = false;
    RunLook paragraphLook_;
    RunLook runLook_;
    std::vector<QString> hyperlinks_;
    std::vector<Field> fields_;
    std::map<QString, int> noteNumbers_;  // "footnote 2" -> 1
    std::map<int, QString> noteLabels_;   // 1 -> "i", the mark printed for the note
    NoteMarks::NoteCounter footnoteCounter_;
    NoteMarks::NoteCounter endnoteCounter_;
    int currentNote_ = 0;
    std::map<std::pair<QString, int>, QTextList*> lists_;  // by numId and level
    ListCounters listCounters_;
    std::set<std::pair<QString, int>> usedLevels_;  // by numId and level, for start overrides
    std::optional<OpenTable> table_;
    double cellPoints_ = 0;  // the width of the cell being read
    RunLook cellRun_;        // what the table style's parts give the text of that cell
    int flattenedTables_ = 0;
    std::optional<PendingPicture> picture_;
    struct KeptPicture {
        QString name;  // of the resource; empty for a picture left out
        QString standInFor;
    };
    std::map<QString, KeptPicture> pictures_;  // by media part
    Pictures::Budget pictureBudget_;
    QTextDocument* pictureHome_;  // where the pictures are kept: the main text's resources
    // For each alternative rendering open, how many characters the text had at its start: a
    // fallback is read only when the first choice showed nothing (a chart, a shape of a
    // newer kind).
    std::vector<int> alternatives_;
    int charts_ = 0;  // charts shown as stand-ins so far, to name the next one by
    std::optional<DocxSection> section_;
    std::vector<DocxSection> sections_;
    int sectionBeginPending_ = 0;  // the index of the section the next paragraph starts
    int sectionEndsHere_ = 0;      // the same, for the section that ends with this paragraph

    /// The number of a note, marked as a footnote's reference in the text when it is one.
    void addNoteNumber(int number, bool footnoteReference = false);
};

void Body::addNoteNumber(int number, bool footnoteReference) {
    if (markerPending_) {
        paragraphPropertiesDone();
    }
    breakBeforeMore();
    QTextCharFormat format = runLook_.format();
    format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (footnoteReference) {
        NoteMarks::markReference(format, number);
    }
    const auto label = noteLabels_.find(number);
    out_.add(label == noteLabels_.end() ? QString::number(number) : label->second, format);
}

void Body::skip(SafeXmlReader& reader) {
    // The tables in what is skipped were planned all the same; their plans go with them.
    const int depth = reader.depth();
    int tables = 0;
    while (reader.next() && reader.depth() >= depth) {
        if (reader.name() == u"w:tbl" && (reader.isStart() || reader.isEnd())) {
            if (reader.isStart() && tables++ == 0 && !table_ && !part_.tables.empty()) {
                part_.tables.pop_front();
            } else if (reader.isEnd()) {
                --tables;
            }
        }
    }
}

void Body::applyList(QTextBlockFormat& format, const DocxParagraphLook& look) {
    const QString numId = look.numId.value_or(QString());
    const int level = look.numLevel.value_or(0);
    const std::optional<QTextListFormat> listFormat =
        numId.isEmpty() ? std::nullopt : numbering_.format(numId, level);
    if (!listFormat) {
        out_.setParagraphFormat(format);
        return;
    }
    markItem(format, numId, level);
    // An item ends the lists of the levels below it: they start again from one.
    for (auto deeper = lists_.upper_bound({numId, level});
         deeper != lists_.end() && deeper->first.first == numId;) {
        deeper = lists_.erase(deeper);
    }
    QTextList*& list = lists_[{numId, level}];
    if (list) {
        format.setObjectIndex(list->objectIndex());
        out_.setParagraphFormat(format);
    } else {
        out_.setParagraphFormat(format);
        list = out_.startList(*listFormat);
    }
}

void Body::markItem(QTextBlockFormat& format, const QString& numId, int level) {
    const DocxNumbering::Numbered* numbered = numbering_.numbered(numId);
    if (!numbered) {
        return;
    }
    std::optional<int> restartAt;
    if (const auto start = numbered->startOverrides.find(level);
        start != numbered->startOverrides.end() && usedLevels_.insert({numId, level}).second) {
        restartAt = start->second;
    }
    const CountedItem item =
        listCounters_.count(numbered->counter, numbered->levels, level, restartAt);
    ListLevel shown = numbered->levels[level];
    // The paragraph's own indents win over its level's.
    if (directLook_.leftIndent) {
        shown.leftIndent = std::max(*directLook_.leftIndent, 0.0);
    }
    if (directLook_.firstLineIndent) {
        shown.hanging = std::max(-*directLook_.firstLineIndent, 0.0);
    }
    ListMarkers::mark(format, item, shown);
}

void Body::collapseSpacing(QTextBlockFormat& format, const QString& style, bool contextual) {
    const QTextBlock previous = out_.previousParagraph();
    if (previous.isValid() && previousStyle_ == style) {
        if (contextual) {
            format.setTopMargin(0);
        }
        if (previousContextual_) {
            QTextBlockFormat above = previous.blockFormat();
            above.setBottomMargin(0);
            QTextCursor(previous).setBlockFormat(above);
        }
    }
    previousStyle_ = style;
    previousContextual_ = contextual;
}

void Body::paragraphPropertiesDone() {
    const QString style = paragraphStyle_.isEmpty() ? QStringLiteral("Normal") : paragraphStyle_;
    // In a table, the table style's paragraph and run looks come between the document's
    // defaults and the paragraph's own style.
    const QString tableStyle = table_ ? table_->plan.style : QString();
    const DocxParagraphLook look =
        styles_.paragraphDefaults()
            .overlaidWith(tableStyle.isEmpty() ? DocxParagraphLook()
                                               : styles_.paragraphLook(tableStyle))
            .overlaidWith(styles_.paragraphLook(style))
            .overlaidWith(directLook_);
    const bool inList = look.numId && *look.numId != u"0" &&
                        numbering_.format(*look.numId, look.numLevel.value_or(0));
    QTextBlockFormat format = look.blockFormat(inList);
    format.setHeadingLevel(styles_.headingLevel(paragraphStyle_));
    collapseSpacing(format, style, look.contextualSpacing.value_or(false));
    if (pageBreakPending_ && !table_) {
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    }
    pageBreakPending_ = false;
    if (std::exchange(columnBreakPending_, false) && !table_) {
        format.setProperty(SectionColumns::breakBefore, true);
    }
    if (sectionBeginPending_ > 0 && !table_) {
        format.setProperty(SectionColumns::sectionBegins, std::exchange(sectionBeginPending_, 0));
    }
    if (table_) {
        // Qt breaks no page inside a table cell.
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    }
    listItem_ = markerPending_ && inList;
    if (listItem_) {
        applyList(format, look);
    } else {
        out_.setParagraphFormat(format);
    }
    blockFormat_ = format;
    paragraphLook_ = styles_.defaults()
                         .overlaidWith(tableStyle.isEmpty() ? RunLook() : styles_.look(tableStyle))
                         .overlaidWith(table_ ? cellRun_ : RunLook())
                         .overlaidWith(styles_.look(style));
    runLook_ = paragraphLook_;
    markerPending_ = false;
}

QString Body::currentHref() const {
    for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
        if (!field->href.isEmpty()) {
            return field->href;
        }
    }
    return hyperlinks_.empty() ? QString() : hyperlinks_.back();
}

void Body::addText(const QString& text) {
    if (text.isEmpty() || inFieldInstruction() || inReplacedField() ||
        runLook_.hidden.value_or(false)) {
        return;
    }
    if (markerPending_) {
        paragraphPropertiesDone();
    }
    breakBeforeMore();
    QTextCharFormat format = runLook_.format();
    const QString href = currentHref();
    if (!href.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(href);
    }
    out_.add(text, format);
}

void Body::breakPage(bool column) {
    if (table_ || kind_ != PartKind::body) {
        addText(QString(QChar::LineSeparator));
        return;
    }
    if (markerPending_) {
        paragraphPropertiesDone();
    }
    columnBreak_ = column;
    if (out_.paragraphEmpty()) {
        if (column) {
            blockFormat_.setProperty(SectionColumns::breakBefore, true);
        } else {
            blockFormat_.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        }
        out_.setParagraphFormat(blockFormat_);
        breakOnly_ = true;
    } else {
        // Split only when text follows: a break that ends its paragraph breaks before the
        // next one, leaving no empty line at the top of the page.
        breakAfterText_ = true;
    }
}

void Body::breakBeforeMore() {
    if (!breakAfterText_) {
        return;
    }
    breakAfterText_ = false;
    // The text after the break goes on in a paragraph of the same look, not a list item.
    QTextBlockFormat next = blockFormat_;
    next.clearProperty(QTextFormat::ObjectIndex);
    if (columnBreak_) {
        next.setProperty(SectionColumns::breakBefore, true);
    } else {
        next.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    }
    out_.endParagraph();
    out_.setParagraphFormat(next);
    blockFormat_ = next;
}

void Body::startTable() {
    if (table_) {
        ++flattenedTables_;  // its text flows into the cell
        return;
    }
    if (part_.tables.empty()) {
        return;
    }
    if (!out_.paragraphEmpty()) {
        out_.endParagraph();
    }
    OpenTable open;
    open.plan = std::move(part_.tables.front());
    part_.tables.pop_front();
    DocxTables::applyStyle(open.plan, styles_.tableStyle(open.plan.style));
    open.table =
        DocxTables::insert(out_, open.plan, columnPoints_, styles_.tableBorders(open.plan.style));
    if (std::exchange(pageBreakPending_, false)) {
        QTextTableFormat format = open.table->format();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        open.table->setFormat(format);
    }
    if (sectionBeginPending_ > 0) {
        QTextTableFormat format = open.table->format();
        format.setProperty(SectionColumns::sectionBegins, std::exchange(sectionBeginPending_, 0));
        open.table->setFormat(format);
    }
    table_ = std::move(open);
}

void Body::startCell(SafeXmlReader& reader) {
    if (!table_ || flattenedTables_ > 0) {
        return;
    }
    if (table_->nextCell >= table_->plan.cells.size()) {
        skip(reader);
        return;
    }
    const DocxCellPlan& cell = table_->plan.cells[table_->nextCell++];
    cellRun_ = cell.styleRun;
    if (cell.continuesAbove || cell.row >= table_->table->rows() ||
        cell.column >= table_->table->columns()) {
        skip(reader);  // the merged cell above holds its text
        return;
    }
    if (!out_.paragraphEmpty()) {
        out_.endParagraph();
    }
    out_.enterCell(table_->table, cell.row, cell.column);
    previousStyle_.clear();  // a cell's spacing is its own
    const auto& widths = table_->plan.columnWidths;
    cellPoints_ = 0;
    for (int column = cell.column;
         column < cell.column + cell.columnSpan && column < static_cast<int>(widths.size());
         ++column) {
        cellPoints_ += widths[column];
    }
}

void Body::endTable() {
    if (flattenedTables_ > 0) {
        --flattenedTables_;
        return;
    }
    if (!table_) {
        return;
    }
    if (!out_.paragraphEmpty()) {
        out_.endParagraph();
    }
    out_.leaveTable(table_->table);
    table_.reset();
    previousStyle_.clear();
    cellPoints_ = 0;
}

void Body::addPicture() {
    const std::optional<PendingPicture> picture = std::exchange(picture_, std::nullopt);
    if (!picture) {
        return;
    }
    if (picture->chart && picture->relationshipId.isEmpty()) {
        addChartStandIn(*picture);
        return;
    }
    const auto relationship = part_.relationships.find(picture->relationshipId);
    // A linked picture would be read from elsewhere: it is left out.
    if (relationship == part_.relationships.end() || relationship->second.external) {
        return;
    }
    const QString media = partPath(part_.name, relationship->second.target);
    auto known = pictures_.find(media);
    if (known == pictures_.end()) {
        QString name = QStringLiteral("docx-media:") + media;
        QString standInFor;
        const QString extension = media.section(u'.', -1).toLower();
        QByteArray bytes;
        try {
            bytes = partBytes(*part_.archive, media);
        } catch (const ConvertError&) {
            // Too large or damaged: the picture is left out, the text goes on.
        }
        if (!Pictures::add(*pictureHome_, name, bytes, picture->points, pictureBudget_)) {
            // A metafile that does not convert, or a compressed one, shows as a box saying
            // what it was.
            const bool metafile = extension == u"emf" || extension == u"wmf" ||
                                  extension == u"emz" || extension == u"wmz";
            if (metafile && !picture->points.isEmpty()) {
                standInFor = picture->description.isEmpty() ? QStringLiteral("Picture")
                                                            : picture->description;
                Pictures::addStandIn(*pictureHome_, name, picture->points, standInFor);
            } else {
                name.clear();
            }
        }
        known = pictures_.emplace(media, KeptPicture{name, standInFor}).first;
    }
    if (known->second.name.isEmpty()) {
        return;
    }
    if (markerPending_) {
        paragraphPropertiesDone();
    }
    breakBeforeMore();
    QSizeF points = picture->points;
    const double room = cellPoints_ > 0 ? cellPoints_ : columnPoints_;
    if (!points.isEmpty() && points.width() > room && room > 0) {
        points *= room / points.width();
    }
    QTextImageFormat format = Pictures::formatOf(known->second.name, points);
    if (!known->second.standInFor.isEmpty()) {
        format.setProperty(Pictures::standInDescription, known->second.standInFor);
    }
    out_.addPicture(format);
}

void Body::addChartStandIn(const PendingPicture& picture) {
    // A chart is drawn from its data, which this reader does not draw: a box of its size
    // says what was there, as for a picture of a format that cannot be drawn.
    if (picture.points.isEmpty()) {
        return;
    }
    const QString standInFor =
        picture.description.isEmpty() ? QStringLiteral("Chart") : picture.description;
    const QString name = QStringLiteral("docx-chart:") + QString::number(++charts_);
    Pictures::addStandIn(*pictureHome_, name, picture.points, standInFor);
    if (markerPending_) {
        paragraphPropertiesDone();
    }
    breakBeforeMore();
    QTextImageFormat format = Pictures::formatOf(name, picture.points);
    format.setProperty(Pictures::standInDescription, standInFor);
    out_.addPicture(format);
}

void Body::read(SafeXmlReader& reader, int stopBelow) {
    Place place(reader);
    while (reader.next()) {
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
        const ElementTable& table = reader.isEnd()                ? endElements()
                                    : place.inParagraphProperties ? paragraphPropertyElements()
                                                                  : startElements();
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

void Body::skipsElement(Body& body, Place& place) {
    body.skip(place.reader);
}

const Body::ElementTable& Body::endElements() {
    static const auto closesLink = [](Body& body, Place& place) {
        if (!place.hyperlinkDepths.empty() &&
            place.hyperlinkDepths.back() == place.reader.depth() + 1) {
            place.hyperlinkDepths.pop_back();
            body.hyperlinks_.pop_back();
        }
    };
    static const auto endsPicture = [](Body& body, Place&) { body.addPicture(); };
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
             // A paragraph of nothing but a page break shows its mark on the page before,
             // as Word and LibreOffice show it: it leaves no empty line at the top of the
             // next page, whose first paragraph takes the break.
             const bool onlyABreak =
                 body.breakOnly_ && body.out_.paragraphEmpty() && !body.listItem_;
             // A paragraph that holds nothing but the end of a section is not printed, as
             // LibreOffice prints it; the next paragraph takes its place.
             const bool onlyASectionEnd =
                 body.sectionEndsHere_ > 0 && body.out_.paragraphEmpty() && !body.listItem_;
             if (body.sectionEndsHere_ > 0) {
                 body.sectionBeginPending_ = std::exchange(body.sectionEndsHere_, 0);
             }
             if (!onlyABreak && !onlyASectionEnd) {
                 body.out_.endParagraph();
             }
             const bool breaksAfter = onlyABreak || body.breakAfterText_;
             body.pageBreakPending_ = body.pageBreakPending_ || (breaksAfter && !body.columnBreak_);
             body.columnBreakPending_ =
                 body.columnBreakPending_ || (breaksAfter && body.columnBreak_);
             body.columnBreak_ = false;
             body.breakOnly_ = false;
             body.breakAfterText_ = false;
         }},
        {u"w:hyperlink", closesLink},
        {u"w:fldSimple", closesLink},
        {u"w:tbl", [](Body& body, Place&) { body.endTable(); }},
        {u"w:drawing", endsPicture},
        {u"w:pict", endsPicture},
        {u"w:object", endsPicture},
        {u"mc:AlternateContent",
         [](Body& body, Place&) {
             if (!body.alternatives_.empty()) {
                 body.alternatives_.pop_back();
             }
         }},
    };
    return table;
}

// Inside a paragraph's properties only these count; the rest is ignored.
const Body::ElementTable& Body::paragraphPropertyElements() {
    static const auto readsProperty = [](Body& body, Place& place) {
        readParagraphProperty(place.reader, body.directLook_);
    };
    static const ElementTable table = {
        {u"w:p", startsParagraph},
        {u"w:pPr", opensParagraphProperties},
        {u"w:pStyle",
         [](Body& body, Place& place) { body.paragraphStyle_ = place.reader.attribute(u"w:val"); }},
        {u"w:ilvl", readsProperty},
        {u"w:numId", readsProperty},
        {u"w:spacing", readsProperty},
        {u"w:ind", readsProperty},
        {u"w:jc", readsProperty},
        {u"w:pageBreakBefore", readsProperty},
        {u"w:bidi", readsProperty},
        {u"w:tabs", readsProperty},
        {u"w:tab", readsProperty},
        {u"w:pBdr", readsProperty},
        {u"w:shd", readsProperty},
        // The paragraph mark's own look.
        {u"w:rPr", skipsElement},
        // A section that ends with this paragraph; the next paragraph or table starts the next.
        {u"w:sectPr",
         [](Body& body, Place& place) {
             body.section_ = readSection(place.reader);
             if (body.kind_ == PartKind::body && body.sections_.size() < maxSections) {
                 body.sections_.push_back(*body.section_);
                 body.sectionEndsHere_ = static_cast<int>(body.sections_.size());
             }
         }},
    };
    return table;
}

const Body::ElementTable& Body::startElements() {
    static const auto breaksLine = [](Body& body, Place& place) {
        if (place.inRun) {
            const QString type = place.reader.attribute(u"w:type");
            if (type == u"page" || type == u"column") {
                body.breakPage(type == u"column");
            } else {
                body.addText(QString(QChar::LineSeparator));
            }
        }
    };
    static const auto refersToNote = [](Body& body, Place& place) {
        body.addNoteReference(place.reader);
    };
    static const auto marksNote = [](Body& body, Place&) {
        if (body.currentNote_ > 0) {
            body.addNoteNumber(body.currentNote_);
        }
    };
    static const auto startsPicture = [](Body& body, Place&) { body.picture_.emplace(); };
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
        {u"w:fldSimple", [](Body& body, Place& place) { body.readSimpleField(place); }},
        {u"w:footnoteReference", refersToNote},
        {u"w:endnoteReference", refersToNote},
        {u"w:footnoteRef", marksNote},
        {u"w:endnoteRef", marksNote},
        {u"w:tbl", [](Body& body, Place&) { body.startTable(); }},
        {u"w:tc", [](Body& body, Place& place) { body.startCell(place.reader); }},
        // Pictures: DrawingML and the older VML.
        {u"w:drawing", startsPicture},
        {u"w:pict", startsPicture},
        {u"w:object", startsPicture},
        {u"wp:extent",
         [](Body& body, Place& place) {
             if (body.picture_) {
                 body.picture_->points = DocxPictures::extentOf(place.reader);
             }
         }},
        {u"wp:docPr",
         [](Body& body, Place& place) {
             if (body.picture_) {
                 body.picture_->description = DocxPictures::descriptionOf(place.reader);
             }
         }},
        {u"a:blip",
         [](Body& body, Place& place) {
             if (body.picture_) {
                 body.picture_->relationshipId = place.reader.attribute(u"r:embed");
             }
         }},
        {u"v:shape",
         [](Body& body, Place& place) {
             if (body.picture_) {
                 body.picture_->points = DocxPictures::shapeSizeOf(place.reader);
                 body.picture_->description = place.reader.attribute(u"alt");
             }
         }},
        {u"v:imagedata",
         [](Body& body, Place& place) {
             if (body.picture_) {
                 body.picture_->relationshipId = place.reader.attribute(u"r:id");
                 const QString title = place.reader.attribute(u"o:title");
                 if (body.picture_->description.isEmpty()) {
                     body.picture_->description = title;
                 }
             }
         }},
        // Deleted text, duplicate renderings.
        {u"w:del", skipsElement},
        {u"w:moveFrom", skipsElement},
        {u"mc:AlternateContent",
         [](Body& body, Place&) { body.alternatives_.push_back(body.text_.characterCount()); }},
        {u"mc:Fallback",
         [](Body& body, Place& place) {
             if (body.alternatives_.empty() ||
                 body.alternatives_.back() != body.text_.characterCount()) {
                 body.skip(place.reader);
             }
         }},
        {u"c:chart",
         [](Body& body, Place&) {
             if (body.picture_) {
                 body.picture_->chart = true;
             }
         }},
        {u"w:sectPr",
         [](Body& body, Place& place) {
             body.section_ = readSection(place.reader);
             if (body.kind_ == PartKind::body && body.sections_.size() < maxSections) {
                 body.sections_.push_back(*body.section_);
             }
         }},
    };
    return table;
}

void Body::readRunProperties(SafeXmlReader& reader) {
    RunLook direct;
    QString runStyle;
    readRunLook(reader, styles_.theme(), direct, &runStyle);
    runLook_ = paragraphLook_.overlaidWith(styles_.look(runStyle)).overlaidWith(direct);
}

void Body::addSymbol(const SafeXmlReader& reader) {
    bool ok = false;
    const uint code = reader.attribute(u"w:char").toUInt(&ok, 16);
    if (ok && code > 0x1F && code < 0xD800) {
        addText(QString(QChar(static_cast<char16_t>(code))));
    }
}

void Body::readFieldCharacter(SafeXmlReader& reader) {
    const QString type = reader.attribute(u"w:fldCharType");
    if (type == u"begin") {
        // What a form field shows goes before its field code, which shows nothing.
        if (const std::optional<QString> shown = DocxFormFields::shownOf(reader)) {
            addText(*shown);
        }
        if (fields_.size() < 64) {
            fields_.push_back({});
        }
    } else if (type == u"separate" && !fields_.empty()) {
        Field& field = fields_.back();
        field.inResult = true;
        field.href = FieldInstructions::hyperlinkOf(field.instruction);
        const std::optional<char16_t> page = FieldInstructions::pageFieldOf(field.instruction);
        if (page && kind_ == PartKind::headerOrFooter) {
            addText(QString(QChar(*page)));
            field.resultReplaced = true;
        }
    } else if (type == u"end" && !fields_.empty()) {
        // A page field written without a result (no "separate") still shows its number.
        const Field& field = fields_.back();
        const std::optional<char16_t> page = FieldInstructions::pageFieldOf(field.instruction);
        if (!field.inResult && page && kind_ == PartKind::headerOrFooter) {
            fields_.pop_back();
            addText(QString(QChar(*page)));
            return;
        }
        fields_.pop_back();
    }
}

void Body::readSimpleField(Place& place) {
    const QString instruction = place.reader.attribute(u"w:instr");
    const std::optional<char16_t> page = FieldInstructions::pageFieldOf(instruction);
    if (page && kind_ == PartKind::headerOrFooter) {
        addText(QString(QChar(*page)));
        skip(place.reader);  // the number Word last printed
        return;
    }
    hyperlinks_.push_back(FieldInstructions::hyperlinkOf(instruction));
    place.hyperlinkDepths.push_back(place.reader.depth());
}

void Body::openHyperlink(Place& place) {
    QString href;
    const auto target = part_.relationships.find(place.reader.attribute(u"r:id"));
    if (target != part_.relationships.end()) {
        href = target->second.target;
    }
    const QString anchor = place.reader.attribute(u"w:anchor");
    if (href.isEmpty() && !anchor.isEmpty()) {
        href = u'#' + anchor;
    }
    hyperlinks_.push_back(href);
    place.hyperlinkDepths.push_back(place.reader.depth());
}

void Body::addNoteReference(const SafeXmlReader& reader) {
    const QString key = (reader.name().startsWith(u"w:footnote") ? QStringLiteral("footnote ")
                                                                 : QStringLiteral("endnote ")) +
                        reader.attribute(u"w:id");
    if (!noteNumbers_.count(key)) {
        const int number = static_cast<int>(noteNumbers_.size()) + 1;
        noteNumbers_[key] = number;
        // Footnotes and endnotes are counted apart, each kind as the settings say.
        // A paragraph that ends a section states it before its text.
        const int section = static_cast<int>(sections_.size()) - (sectionEndsHere_ > 0 ? 1 : 0);
        noteLabels_[number] = key.startsWith(u"footnote") ? footnoteCounter_.next(section)
                                                          : endnoteCounter_.next(section);
    }
    addNoteNumber(noteNumbers_[key], currentNote_ == 0 && key.startsWith(u"footnote"));
}

void Body::readNotes(SafeXmlReader& reader, const QString& kind, PartContext notes) {
    part_ = std::move(notes);
    const QString element = QStringLiteral("w:") + kind;
    while (reader.next()) {
        if (!reader.isStart() || reader.name() != element) {
            continue;
        }
        const auto number = noteNumbers_.find(kind + u' ' + reader.attribute(u"w:id"));
        if (number == noteNumbers_.end()) {
            skip(reader);  // separators, and notes nothing refers to
            continue;
        }
        currentNote_ = number->second;
        const int start = text_.characterCount();
        read(reader, reader.depth());
        if (kind == u"footnote") {
            if (!out_.paragraphEmpty()) {
                out_.endParagraph();
            }
            NoteMarks::markFootnote(text_, start, text_.characterCount(), currentNote_);
        }
        currentNote_ = 0;
    }
}

/// The parts of the package that every part's text is read with.
struct Package {
    const ZipArchive& archive;
    const Styles& styles;
    const DocxNumbering& numbering;
};

PartContext contextOf(const ZipArchive& archive, const QString& name, const QByteArray& xml,
                      const std::function<void(SafeXmlReader&)>& onSection = {}) {
    return {&archive, name, relationshipsOf(archive, name), DocxTables::planOf(xml, onSection)};
}

/// The header or footer part `name` as Qt HTML, its pictures kept in `mainText`; empty when
/// it holds no text and no picture.
QString headerOrFooterHtml(const Package& package, const QString& name, double columnPoints,
                           QTextDocument& mainText) {
    const QByteArray xml = partBytes(package.archive, name);
    if (xml.isEmpty()) {
        return {};
    }
    QTextDocument text;
    SafeXmlReader reader(xml);
    Body reading(package.styles, package.numbering, contextOf(package.archive, name, xml),
                 PartKind::headerOrFooter, columnPoints, text);
    reading.keepPicturesIn(mainText);
    reading.read(reader);
    if (text.toPlainText().trimmed().isEmpty()) {
        return {};
    }
    return runningHtml(text);
}

QString titleOf(const ZipArchive& archive, const Relationships& packageRelationships) {
    const QByteArray xml = partBytes(
        archive, relatedPart(packageRelationships, QString(), QStringLiteral("/core-properties"),
                             QStringLiteral("docProps/core.xml")));
    if (xml.isEmpty()) {
        return {};
    }
    SafeXmlReader reader(xml);
    bool inTitle = false;
    QString title;
    while (reader.next()) {
        if (reader.isStart() || reader.isEnd()) {
            inTitle = reader.isStart() && reader.name() == u"dc:title";
        } else if (inTitle) {
            title += reader.text();
        }
    }
    return title.simplified();
}

/// How the settings part numbers footnotes (`kind` "footnote") or endnotes ("endnote"):
/// w:footnotePr's w:numFmt, w:numStart and w:numRestart. Restarting on each page counts on
/// through the document.
NoteMarks::Numbering noteNumberingOf(const QByteArray& settings, const QString& kind) {
    NoteMarks::Numbering numbering;
    if (kind == u"endnote") {
        numbering.format = QStringLiteral("lowerRoman");  // Word's own for endnotes
    }
    constexpr int highestStart = 32767;
    if (settings.isEmpty()) {
        return numbering;
    }
    const QString properties = QStringLiteral("w:") + kind + QStringLiteral("Pr");
    SafeXmlReader reader(settings);
    bool inside = false;
    while (reader.next()) {
        if (reader.name() == properties) {
            inside = reader.isStart();
            continue;
        }
        if (!inside || !reader.isStart()) {
            continue;
        }
        const QString value = reader.attribute(u"w:val");
        if (reader.name() == u"w:numFmt" && !value.isEmpty()) {
            numbering.format = value;
        } else if (reader.name() == u"w:numStart") {
            numbering.start = std::clamp(value.toInt(), 0, highestStart);
        } else if (reader.name() == u"w:numRestart") {
            numbering.restartEachSection = value == u"eachSect";
        }
    }
    return numbering;
}

/// Whether the settings part asks for even pages' own headers and footers.
bool evenAndOddHeaders(const ZipArchive& archive, const Relationships& relationships,
                       const QString& document) {
    const QByteArray xml =
        partBytes(archive, relatedPart(relationships, document, QStringLiteral("/settings"),
                                       QStringLiteral("word/settings.xml")));
    if (xml.isEmpty()) {
        return false;
    }
    SafeXmlReader reader(xml);
    while (reader.next()) {
        if (reader.isStart() && reader.name() == u"w:evenAndOddHeaders") {
            return switchedOn(reader.attribute(u"w:val"));
        }
    }
    return false;
}

/// The first paragraph or table of each section whose own type starts it on a new page
/// (w:type, a new page unless "continuous") starts that page with PageFrame's sectionStart;
/// every paragraph takes its section's columns.
void markSections(QTextDocument& text, const std::vector<DocxSection>& sections) {
    std::vector<SectionColumns::Columns> columns;
    columns.reserve(sections.size());
    for (const DocxSection& section : sections) {
        columns.push_back(section.columns);
    }
    QTextCursor cursor(&text);
    for (auto it = text.rootFrame()->begin(); !it.atEnd(); ++it) {
        QTextFrame* frame = it.currentFrame();
        const QVariant begins =
            frame ? frame->frameFormat().property(SectionColumns::sectionBegins)
                  : it.currentBlock().blockFormat().property(SectionColumns::sectionBegins);
        const int index = begins.isValid() ? begins.toInt() : 0;
        if (index <= 0 || index >= static_cast<int>(sections.size()) ||
            !sections[index].startsNewPage) {
            continue;
        }
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setProperty(sectionStart, index);
            format.setPageBreakPolicy(format.pageBreakPolicy() |
                                      QTextFormat::PageBreak_AlwaysBefore);
            table->setFormat(format);
        } else if (!frame) {
            QTextBlockFormat format = it.currentBlock().blockFormat();
            format.setProperty(sectionStart, index);
            format.setPageBreakPolicy(format.pageBreakPolicy() |
                                      QTextFormat::PageBreak_AlwaysBefore);
            cursor.setPosition(it.currentBlock().position());
            cursor.setBlockFormat(format);
        }
    }
    SectionColumns::markSections(text, columns);
}

/// Each section's page, with the headers and footers of the section before where it names
/// none of a kind, as Word does; the last one is the document's page.
void keepPageFrames(const Package& package, const Body& body, const Relationships& relationships,
                    const QString& document, QTextDocument& text) {
    if (body.sections().empty()) {
        return;
    }
    const bool evenPages = evenAndOddHeaders(package.archive, relationships, document);
    const auto partOf = [&](const QString& id) {
        const auto found = relationships.find(id);
        return found == relationships.end() || found->second.external
                   ? QString()
                   : partPath(document, found->second.target);
    };
    std::map<std::pair<QString, double>, QString> read;  // by relationship and column
    const auto htmlOf = [&](const QString& id, double column) {
        if (id.isEmpty()) {
            return QString();
        }
        const auto [kept, added] = read.try_emplace({id, column});
        if (added) {
            kept->second = headerOrFooterHtml(package, partOf(id), column, text);
        }
        return kept->second;
    };
    std::vector<PageFrame> frames;
    DocxSection named;  // the headers and footers in force
    for (const DocxSection& section : body.sections()) {
        for (const auto& [own, inForce] : {std::pair{&section.headerId, &named.headerId},
                                           std::pair{&section.footerId, &named.footerId},
                                           std::pair{&section.firstHeaderId, &named.firstHeaderId},
                                           std::pair{&section.firstFooterId, &named.firstFooterId},
                                           std::pair{&section.evenHeaderId, &named.evenHeaderId},
                                           std::pair{&section.evenFooterId, &named.evenFooterId}}) {
            if (!own->isEmpty()) {
                *inForce = *own;
            }
        }
        PageFrame frame;
        frame.paper = section.paper;
        frame.margins = section.margins;
        const double column = section.columnWidth(PageSetup::columnWidth);
        frame.headerHtml = htmlOf(named.headerId, column);
        frame.footerHtml = htmlOf(named.footerId, column);
        // Without a "first" reference, a title page has no header or footer.
        frame.ownFirstPage = section.ownFirstPage;
        if (frame.ownFirstPage) {
            frame.firstPageHeaderHtml = htmlOf(named.firstHeaderId, column);
            frame.firstPageFooterHtml = htmlOf(named.firstFooterId, column);
        }
        frame.ownEvenPages = evenPages;
        if (evenPages) {
            frame.evenPageHeaderHtml = htmlOf(named.evenHeaderId, column);
            frame.evenPageFooterHtml = htmlOf(named.evenFooterId, column);
        }
        frames.push_back(std::move(frame));
    }
    setPageFrame(text, frames.back());
    setSectionFrames(text, frames);
}

}  // namespace

bool DocxReader::isDocx(const ZipArchive& archive) {
    return archive.has("word/document.xml") || archive.has("[Content_Types].xml");
}

void DocxReader::read(const ZipArchive& archive, QTextDocument& text) {
    const Relationships packageRelationships = relationshipsOf(archive, QStringLiteral(""));
    const QString document = relatedPart(packageRelationships, QString(), mainDocumentType,
                                         QStringLiteral("word/document.xml"));
    const QByteArray documentXml = partBytes(archive, document);
    if (documentXml.isEmpty()) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This Word document has no text part"));
    }
    // The first pass plans the tables and finds the page, whose column they are framed for.
    std::optional<DocxSection> lastSection;
    PartContext context = contextOf(archive, document, documentXml, [&](SafeXmlReader& reader) {
        lastSection = readSection(reader);
    });
    const Relationships relationships = context.relationships;
    ThemeFonts theme;
    theme.load(partBytes(archive, relatedPart(relationships, document, QStringLiteral("/theme"),
                                              QStringLiteral("word/theme/theme1.xml"))));
    Styles styles(std::move(theme));
    styles.load(partBytes(archive, relatedPart(relationships, document, QStringLiteral("/styles"),
                                               QStringLiteral("word/styles.xml"))));
    DocxNumbering numbering;
    numbering.load(
        partBytes(archive, relatedPart(relationships, document, QStringLiteral("/numbering"),
                                       QStringLiteral("word/numbering.xml"))));
    const double column =
        lastSection ? lastSection->columnWidth(PageSetup::columnWidth) : PageSetup::columnWidth;
    SafeXmlReader reader(documentXml);
    Body body(styles, numbering, std::move(context), PartKind::body, column, text);
    const QByteArray settings =
        partBytes(archive, relatedPart(relationships, document, QStringLiteral("/settings"),
                                       QStringLiteral("word/settings.xml")));
    body.numberNotes(noteNumberingOf(settings, QStringLiteral("footnote")),
                     noteNumberingOf(settings, QStringLiteral("endnote")));
    body.read(reader);
    if (body.hasNotes()) {
        for (const char* kind : {"footnote", "endnote"}) {
            const QString type = QStringLiteral("/%1s").arg(QString::fromLatin1(kind));
            const QString part = relatedPart(relationships, document, type, QString());
            const QByteArray notes = partBytes(archive, part);
            if (!notes.isEmpty()) {
                SafeXmlReader notesReader(notes);
                body.readNotes(notesReader, QString::fromLatin1(kind),
                               contextOf(archive, part, notes));
            }
        }
    }
    markSections(text, body.sections());
    keepPageFrames({archive, styles, numbering}, body, relationships, document, text);
    const QString title = titleOf(archive, packageRelationships);
    if (!title.isEmpty()) {
        text.setMetaInformation(QTextDocument::DocumentTitle, title);
    }
}

namespace {

bool sniffsDocx(DocumentSource& source) {
    const ZipArchive* archive = source.zip();
    return archive && (DocxReader::isDocx(*archive) || source.extension() == "docx");
}

void readDocx(DocumentSource& source, QTextDocument& text) {
    DocxReader::read(*source.zip(), text);
}

}  // namespace

const DocumentReader DocxReader::reader = {"docx", sniffsDocx, readDocx};

}  // namespace kelvo
