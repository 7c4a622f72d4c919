#pragma once

// Ligatures left out of printed text, so that its text layer keeps every character.

#include <QTextDocument>

namespace kelvo::Ligatures {

/// The letter spacing, in pixels, given to text that has none: too small to see (about a
/// fortieth of a point a letter on the page, a line half a per cent wider), but Qt shapes
/// spaced text without ligatures in the scripts where they are only cosmetic, and keeps
/// kerning.
inline constexpr double hairSpacing = 1.0 / 32;

/// Gives every run of `text` without a letter spacing of its own the hair spacing. A PDF
/// names one glyph for "ffi" with no way back to its three letters that text extraction
/// and a viewer's search follow; "office" must stay findable.
void leaveOut(QTextDocument& text);

}  // namespace kelvo::Ligatures
