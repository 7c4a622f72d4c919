#pragma once

// The running text of an OpenDocument (its body, a header or a footer) written into styled
// text: paragraphs with their styles, spans, links, lists, tables, pictures and notes.

#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "OdtStyles.h"
#include "engine/document/io/SafeXmlReader.h"
#include "engine/document/io/ZipArchive.h"
#include "engine/document/model/DocumentPictures.h"
#include "engine/document/model/ListNumbering.h"
#include "engine/document/model/RunLook.h"
#include "engine/document/model/SectionColumns.h"
#include "engine/document/model/StyledTextBuilder.h"

namespace kelvo {

class OdtBody {
  public:
    /// Writes into `text`; pictures come from `archive`, scaled to `column` points wide.
    OdtBody(const OdtStyles& styles, const ZipArchive& archive, QTextDocument& text,
            DocumentPictures& pictures, double column);

    /// Reads the running text of office:text, leaving notes aside; or, with `stopBelow`, the
    /// content of the element the reader stands on (a note body, a header).
    void read(SafeXmlReader& reader, int stopBelow = 0);
    /// Reads the bodies of the notes, each after its citation, at the end of the text.
    void readNotes(SafeXmlReader& reader);
    bool hasNotes() const { return hasNotes_; }
    /// Writes the page number and page count fields as PageFrame's field characters.
    void writePageFields() { pageFields_ = true; }
    void finish();
    /// The text starts on master page `name`, whose page layout's columns it takes.
    void startOnMasterPage(const QString& name);
    /// The master page of each run of pages, in order: the first one's, then each that a
    /// paragraph's style starts, whose paragraph carries PageFrame's sectionStart with its
    /// index here.
    const std::vector<QString>& masterPages() const { return masterPages_; }

  private:
    struct List {
        QString style;
        QTextList* object = nullptr;
        bool itemStarted = false;
        bool continues = false;        // numbers on from the last list of its style
        QString counter;               // the key its items count under, shared by its nested lists
        std::optional<int> restartAt;  // the next item's own start value
    };
    struct Merge {
        int row, column, rows, columns;
    };
    struct Table {
        QString style;
        std::vector<QString> columnStyles;
        QTextTable* object = nullptr;
        int columns = 0;  // as the table has them, kept here: asking the table costs
        int row = -1;
        int column = 0;
        std::vector<Merge> merges;
        std::vector<List> outerLists;
    };
    struct Frame {
        int depth;
        std::optional<QSizeF> size;
        QString name;
        QString description;
        QString vectorPart;
        bool shown = false;
    };

    /// Where one read stands.
    struct Place {
        explicit Place(SafeXmlReader& xml) : reader(xml) {}

        SafeXmlReader& reader;
        bool inText = false;     // inside office:text, or the element read on its own
        int openParagraphs = 0;  // text boxes put paragraphs inside paragraphs
    };
    /// What an element does, by its qualified name, where it starts or ends.
    using ElementTable = std::unordered_map<QStringView, void (*)(OdtBody&, Place&)>;
    static const ElementTable& startElements();
    static const ElementTable& endElements();
    static void startsParagraph(OdtBody& body, Place& place);
    static void endsParagraph(OdtBody& body, Place& place);
    static void startsCell(OdtBody& body, Place& place);
    static void readsDescription(OdtBody& body, Place& place);
    static void addsPageField(OdtBody& body, Place& place);
    static void skipsElement(OdtBody& body, Place& place);
    /// Closes the note citation, span or link that ends at `depth`, if one does.
    void closeAt(int depth);

    void startParagraph(const QString& style, int headingLevel);
    void joinList(const QString& paragraphStyle);
    /// Counts the item that `block` starts at `level` (from 1) and keeps its printed marker.
    void markItem(const QTextBlock& block, List& list, int level);
    void addText(QStringView text);
    void addVerbatim(const QString& text);
    QTextCharFormat format() const;
    RunLook currentLook() const;

    void startTable(SafeXmlReader& reader);
    void addColumns(SafeXmlReader& reader);
    void startRow();
    void startCell(SafeXmlReader& reader, bool covered);
    void endCell();
    void endTable();
    double cellColumnWidth() const;

    void startFrame(SafeXmlReader& reader);
    void addImage(SafeXmlReader& reader);
    void endFrame();
    bool showPicture(const QString& name, const QByteArray& bytes, const Frame& frame);

    const OdtStyles& styles_;
    const ZipArchive& archive_;
    QTextDocument& text_;
    DocumentPictures& pictures_;
    double column_;
    StyledTextBuilder out_;
    std::vector<std::pair<int, QString>> links_;  // depth, target
    std::vector<std::pair<int, RunLook>> spans_;  // depth, look
    std::vector<List> lists_;
    std::map<std::pair<QString, int>, QTextList*> lastLists_;  // by style and level
    ListCounters listCounters_;
    std::map<QString, QString> lastCounters_;  // of the last outermost list of each style
    int countedLists_ = 0;
    std::optional<Table> table_;
    int flattenedTables_ = 0;  // tables inside a cell, read as its paragraphs
    std::vector<Frame> frames_;
    std::map<QString, std::optional<QTextImageFormat>> pictureFormats_;  // by part name
    bool lastWasSpace_ = true;
    bool firstParagraph_ = true;
    std::vector<QString> masterPages_;
    SectionColumns::Columns pageColumns_;                  // of the current master page
    std::vector<SectionColumns::Columns> sectionColumns_;  // of the open text:section elements
    RunLook paragraphLook_;
    bool hasNotes_ = false;
    bool pageFields_ = false;
    QString pendingCitation_;
    int citationDepth_ = 0;  // inside a note's citation (its number in the text) when set
    // Footnotes (not endnotes) in the order the text cites them, from 1; 0 for an endnote.
    int footnotesCited_ = 0;
    int citedFootnote_ = 0;  // the note whose citation is being read
};

}  // namespace kelvo
