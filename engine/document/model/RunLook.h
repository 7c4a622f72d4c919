#pragma once

// The character attributes a style or a run states, each one optional, so that a run's look
// is its styles' looks laid over each other, then its own.

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <optional>

namespace kelvo {

struct RunLook {
    std::optional<QString> family;
    std::optional<double> pointSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikeOut;
    std::optional<bool> hidden;
    std::optional<QColor> colour;  ///< an invalid colour means "automatic"
    std::optional<QTextCharFormat::VerticalAlignment> verticalAlignment;

    /// This look with every attribute that `over` states replaced by its value.
    RunLook overlaidWith(const RunLook& over) const;

    /// The look as a character format; attributes not stated are left unset.
    QTextCharFormat format() const;
};

/// Whether an OOXML or ODF on/off attribute value means "on" (anything but 0, false, off).
bool switchedOn(const QString& value);

}  // namespace kelvo
