#pragma once

// Texts and file names as the windows show them: whole, on one line, nothing invisible.

#include <QString>
#include <filesystem>

namespace kelvo {

/// `text` with every control character made visible, so that a name shows whole on one line
/// and no character hides or reorders the ones around it: the C0 controls and DEL as their
/// Unicode control pictures ("␊" for a line feed), the C1 controls, the line and paragraph
/// separators and the bidirectional controls as "<U+XXXX>".
inline QString visibleText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20) {
            shown += QChar(char16_t(0x2400 + code));
        } else if (code == 0x7F) {
            shown += QChar(char16_t(0x2421));
        } else if ((code >= 0x80 && code < 0xA0) || code == 0x2028 || code == 0x2029 ||
                   (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
                   code == 0x200E || code == 0x200F || code == 0x061C) {
            shown += QString("<U+%1>").arg(int(code), 4, 16, QChar('0')).toUpper();
        } else {
            shown += c;
        }
    }
    return shown;
}

/// The last component of `file` as a window shows it: its bytes read as UTF-8 (a byte that is
/// none becomes "�"), made visible.
inline QString shownName(const std::filesystem::path& file) {
    const std::filesystem::path whole = file.has_filename() ? file : file.parent_path();
    return visibleText(QString::fromUtf8(whole.filename().string()));
}

}  // namespace kelvo
