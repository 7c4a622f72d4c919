#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Thunar's custom actions (uca.xml): ours merged in and taken out again, every other action,
// comment and declaration of the user's file copied through unchanged.

namespace kelvo::ThunarActions {

/// The unique-id that tells our action from the user's.
inline constexpr const char* ourUniqueId = "kelvo-convert-open";

/// `xml` with our action running `command`, once: an older action of ours is replaced. An
/// empty `xml` gives a file of our action alone. None when `xml` is no uca.xml that parses.
std::optional<QByteArray> withOurAction(const QByteArray& xml, const QString& command);

/// `xml` without our action (unchanged when it holds none). None when `xml` is no uca.xml that
/// parses. What is rewritten is rewritten in the writer's spelling ("<icon/>" for
/// "<icon></icon>", "&quot;" for a quote in text), which Thunar reads the same.
std::optional<QByteArray> withoutOurAction(const QByteArray& xml);

}  // namespace kelvo::ThunarActions
