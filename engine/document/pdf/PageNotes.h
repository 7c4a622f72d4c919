#pragma once

// Footnotes at the foot of the page that cites them, under a short rule. Their paragraphs are
// taken out of the running text; the lines that would stand where a page's notes go move on
// to the next page, and notes that still find no room there continue on the next one.

#include <QPainter>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <deque>
#include <memory>
#include <vector>

namespace kelvo {

class PageNotes {
  public:
    /// The most of a page's column that its notes may take.
    static constexpr double maxShare = 0.5;

    /// Takes the footnotes' paragraphs (NoteMarks) out of `text`, each into a text of its own
    /// laid out for `device` in a column `width` device pixels wide.
    PageNotes(QTextDocument& text, QPaintDevice& device, qreal width);
    ~PageNotes();
    PageNotes(const PageNotes&) = delete;
    PageNotes& operator=(const PageNotes&) = delete;

    bool empty() const { return notes_.empty(); }

    /// Gives each page of `text` (laid out with its page size) room at its foot for the notes
    /// its lines cite, moving lines on where they would stand in the notes' place.
    void paginate(QTextDocument& text);

    /// How many pages the notes reach, from 1; 0 without notes.
    int pageCount() const { return static_cast<int>(pages_.size()); }

    /// Draws the notes of `page` (from 0) at the foot of a column `columnHeight` device
    /// pixels high whose top left is the painter's origin.
    void draw(QPainter& painter, int page, qreal columnHeight, const QPalette& palette) const;

  private:
    struct Note {
        int number;
        std::unique_ptr<QTextDocument> text;
        qreal height;
    };
    struct Reference {
        int number;
        QTextCursor at;  // follows the text as lines move on
    };

    const Note* noteNumbered(int number) const;
    qreal heightOf(const std::vector<int>& numbers) const;
    /// The notes of `cited` that fit on the page at `top` under text reaching `textBottom`;
    /// `carried` is left with the ones that go on to the next page.
    std::vector<int> placeOn(const std::vector<int>& cited, qreal textBottom, qreal top,
                             qreal pageHeight, std::deque<int>& carried) const;
    /// Sets each page's notes from the finished layout of `text`.
    void placeAll(QTextDocument& text);

    qreal ruleRoom_;  // the rule above the notes and the gaps around it, device pixels
    qreal width_;
    std::vector<Note> notes_;
    std::vector<Reference> references_;
    std::vector<std::vector<int>> pages_;  // the numbers of the notes at each page's foot
};

}  // namespace kelvo
