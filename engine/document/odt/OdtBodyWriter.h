#pragma once

// The text of an OpenDocument part written from the styled text's model: paragraphs and
// headings with their runs and links, nested lists, tables with their spans, and pictures as
// parts of the package.

#include <QXmlStreamWriter>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "OdtAutomaticStyles.h"
#include "engine/document/model/RichModel.h"

namespace kelvo {

/// The pictures a package carries, as parts under Pictures/.
class OdtPictures {
  public:
    /// The part that holds `picture`, added on the first call; empty when it has no bytes.
    QString add(const RichPicture& picture);

    /// Name and bytes of every part, in order.
    const std::vector<std::pair<std::string, std::string>>& parts() const { return parts_; }
    /// The media type of each part, by its name.
    const std::vector<std::pair<std::string, std::string>>& types() const { return types_; }

  private:
    std::vector<std::pair<std::string, std::string>> parts_;
    std::vector<std::pair<std::string, std::string>> types_;
};

class OdtBodyWriter {
  public:
    /// Writes into `xml` with styles from `styles`; `pictures` null leaves pictures out (a
    /// header or footer). `column` is the width of the text, in points.
    OdtBodyWriter(QXmlStreamWriter& xml, OdtAutomaticStyles& styles, OdtPictures* pictures,
                  double column);

    /// Names the master page the first paragraph starts (a title page of its own).
    void startOnPage(QString masterPage) { firstMasterPage_ = std::move(masterPage); }

    /// The footnotes written as OpenDocument notes where their marks cite them; blocks()
    /// leaves their paragraphs out of the text.
    void setNotes(const std::vector<RichNote>& notes) {
        for (const RichNote& note : notes) {
            notes_[note.number] = &note;
        }
    }

    void blocks(const std::vector<RichBlock>& blocks);

  private:
    void note(const RichNote& note);
    void paragraphs(const std::vector<RichParagraph>& paragraphs);
    void paragraph(const RichParagraph& paragraph);
    void runs(const std::vector<RichRun>& runs, std::size_t first);
    void text(const QString& text);
    void picture(const RichPicture& picture);
    void table(const RichTable& table);
    void openListItem(const RichListItem& item);
    void closeLists(std::size_t depth);

    QXmlStreamWriter& xml_;
    OdtAutomaticStyles& styles_;
    OdtPictures* pictures_;
    double column_;
    QString firstMasterPage_;
    /// The lists open around the current paragraph, outermost first: their index.
    std::vector<int> openLists_;
    /// The lists that were closed once, whose numbering goes on when they open again.
    std::vector<int> seenLists_;
    bool spaceBefore_ = false;              ///< whether the last character written was a blank
    std::map<int, const RichNote*> notes_;  ///< by number
    bool inNote_ = false;
};

}  // namespace kelvo
