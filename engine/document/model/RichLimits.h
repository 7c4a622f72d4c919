#pragma once

// Bounds every reader keeps, so that a hostile file costs bounded time and memory.

#include <cstddef>

namespace kelvo::RichLimits {

/// The most a document file, or one part unpacked from its container, may hold.
inline constexpr std::size_t maxPartBytes = std::size_t{64} * 1024 * 1024;
/// The most a plain-text or Markdown file may hold: past this a text costs gigabytes in the
/// text system and minutes to lay out.
inline constexpr std::size_t maxTextBytes = std::size_t{50} * 1024 * 1024;
/// How deep XML elements or RTF groups may nest.
inline constexpr int maxNesting = 512;
/// How many paragraphs a document may make; each costs the text system a few hundred bytes,
/// so a small file of nothing but paragraph marks must not become gigabytes.
inline constexpr int maxParagraphs = 250'000;
/// How many styles a chain of "based on" links may climb before it counts as a loop.
inline constexpr int maxStyleChain = 32;

}  // namespace kelvo::RichLimits
