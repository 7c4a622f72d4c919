#pragma once

// The body XML of a Word part written from the styled-text model: paragraphs, runs, tables
// and pictures, with the relationships and media parts they need.

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/document/model/RichModel.h"

namespace kelvo {

/// The relationships of one part, numbered rId1, rId2 ... as they are added.
class DocxRelationships {
  public:
    QString add(const QString& type, const QString& target, bool external = false);
    std::string xml() const;
    bool empty() const { return entries_.empty(); }

  private:
    struct Entry {
        QString type;
        QString target;
        bool external;
    };
    std::vector<Entry> entries_;
};

/// The pictures of a document, as media parts of word/media.
class DocxMedia {
  public:
    /// The part name ("media/image1.png", relative to word/) holding `picture`; the same
    /// image is stored once.
    QString partOf(const RichPicture& picture);
    /// Every media part, with its full name in the package.
    const std::vector<std::pair<std::string, std::string>>& parts() const { return parts_; }
    bool hasPng() const { return png_; }
    bool hasJpeg() const { return jpeg_; }

  private:
    std::vector<std::pair<std::string, std::string>> parts_;
    std::map<qint64, QString> byImage_;  // by QImage::cacheKey
    bool png_ = false;
    bool jpeg_ = false;
};

/// Writes blocks into the body of a document, header or footer part.
class DocxBodyWriter {
  public:
    /// `relationships` and `media` are the part's; null `media` leaves pictures out (as in
    /// headers and footers).
    DocxBodyWriter(QXmlStreamWriter& xml, DocxRelationships& relationships, DocxMedia* media)
        : xml_(xml), relationships_(relationships), media_(media) {}

    /// Writes `blocks`, tables framed for a column `columnTwips` wide; the paragraphs of
    /// `notes` are left to notes(), and the marks that cite them become Word's references.
    void blocks(const std::vector<RichBlock>& blocks, double columnTwips,
                const std::vector<RichNote>& notes = {});
    /// footnotes.xml's notes: Word's separators, then each of `notes` after its mark.
    void notes(const std::vector<RichNote>& notes);
    void paragraph(const RichParagraph& paragraph);
    void table(const RichTable& table);
    /// Numbering ids for list items: the list's own index plus one.
    static QString numIdOf(const RichListItem& item) { return QString::number(item.list + 1); }

  private:
    void value(const QString& element, const QString& value);
    void paragraphProperties(const RichParagraph& paragraph);
    void run(const RichRun& run);
    void runProperties(const RichRun& run);
    void picture(const RichPicture& picture);
    void pageField(const RichRun& run, const char* instruction);
    void noteReference(const RichRun& run);

    QXmlStreamWriter& xml_;
    DocxRelationships& relationships_;
    DocxMedia* media_;
    struct NoteId {
        QString mark;
        int index;  // in the notes, from 0
    };
    std::map<int, NoteId> noteIds_;  // the notes written as such, by number
    // The next paragraph opens a note: with its mark, or with Word's number when empty.
    std::optional<QString> noteMark_;
    int pictures_ = 0;
    double columnTwips_ = 0;
};

namespace DocxLists {
/// Word's list indentation: half an inch a level, the marker hanging a quarter inch.
inline constexpr int indentTwips = 720;
inline constexpr int hangingTwips = 360;
}  // namespace DocxLists

/// Writes the empty element `element` with w:val `value`.
void writeValue(QXmlStreamWriter& xml, const QString& element, const QString& value);

/// Drops what XML 1.0 cannot hold: control characters and unpaired surrogates.
QString xmlSafe(const QString& text);

}  // namespace kelvo
