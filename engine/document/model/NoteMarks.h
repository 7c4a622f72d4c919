#pragma once

// Footnotes as readers keep them in the styled text: each reference mark and each paragraph
// of a note's text carry the note's number, so that the printer can set the notes at the foot
// of the page that cites them. The notes' paragraphs follow the main text; endnotes carry
// neither mark and stay there.

#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>
#include <utility>
#include <vector>

namespace kelvo::NoteMarks {

/// The character property of a footnote's reference mark in the text: the note's number.
inline constexpr int reference = QTextFormat::UserProperty + 0x4C01;
/// The paragraph property of each paragraph of a footnote's text: the note's number.
inline constexpr int footnote = QTextFormat::UserProperty + 0x4C02;

/// Marks `format` as the reference to footnote `number`.
void markReference(QTextCharFormat& format, int number);

/// Marks the paragraphs that start at `from` or after it and before `to` as the text of
/// footnote `number`. Notes are read after the main text, so `from` is the text's
/// characterCount() from before the note was read, `to` the one after.
void markFootnote(QTextDocument& text, int from, int to, int number);

/// Where each footnote's paragraphs are: its number, then the position of its first
/// character and of the end of its last paragraph, in the order the notes appear.
struct NoteRange {
    int number;
    int start;
    int end;
};
std::vector<NoteRange> footnoteRanges(const QTextDocument& text);

/// The numbers of the footnotes whose references are in `text`, in order, each once.
std::vector<int> citedFootnotes(const QTextDocument& text);

/// Removes the paragraphs of `ranges` from `text`, each with the paragraph break before it.
void removeRanges(QTextDocument& text, std::vector<NoteRange> ranges);

/// How a document numbers one kind of its notes: the format of the numbers (as
/// ListMarkers::numberText takes it, or "chicago" for *, †, ‡, § and then doubled), the first
/// number, and whether each section counts again from it.
struct Numbering {
    QString format = QStringLiteral("decimal");
    int start = 1;
    bool restartEachSection = false;
};

/// Counts one kind of note as `numbering` says, giving each its mark.
class NoteCounter {
  public:
    explicit NoteCounter(Numbering numbering = {}) : numbering_(std::move(numbering)) {}
    /// The mark of the next note, cited in section `section` (from 0).
    QString next(int section);

  private:
    Numbering numbering_;
    int count_ = 0;
    int section_ = 0;
};

/// `value` written in the note number format `format`.
QString label(int value, const QString& format);

}  // namespace kelvo::NoteMarks
