#pragma once

// Text on a test's X screen as tesseract reads it: to find a file manager's menu entry by its
// words, as a user does, and to see which file the wheel names.

#include <QImage>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace kelvo::test {

/// One line of text read off the screen, and where it shows.
struct ScreenLine {
    QString text;
    /// In screen coordinates.
    QRect box;
};

/// How text stands on its ground, for reading it.
enum class TextLook {
    darkOnLight,
    /// Inverted before it is read: tesseract reads dark text on a light ground best.
    lightOnDark,
    /// Made black on white before it is read, as a disabled menu line's grey is lost otherwise.
    greyOnLight,
};

/// The lines of text in `area` of `screen`. The area is enlarged before it is read, since menu
/// type is small for tesseract. Empty when tesseract did not run.
std::vector<ScreenLine> linesIn(const QImage& screen, const QRect& area,
                                TextLook look = TextLook::darkOnLight);

/// The first of `lines` that holds `words`, or none.
std::optional<ScreenLine> lineWith(const std::vector<ScreenLine>& lines, const QString& words);

/// Every line's text, one a line, to say what was read when the wanted words were not.
QString allText(const std::vector<ScreenLine>& lines);

}  // namespace kelvo::test
