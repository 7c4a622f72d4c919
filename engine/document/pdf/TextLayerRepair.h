#pragma once

// The text layer of a PDF QPdfWriter wrote, made whole where Qt leaves it short: the words of
// right-to-left scripts, and characters no installed font draws.

#include <QPaintDevice>
#include <QPainter>
#include <filesystem>
#include <functional>

namespace kelvo::TextLayerRepair {

/// Draws page `page` (from 0) once more, exactly as it was drawn into the PDF.
using Redraw = std::function<void(QPainter& painter, int page)>;

/// Rewrites the PDF at `file` where its text layer needs it, else leaves it as it is:
/// - joined letters (Arabic's initial, medial and final shapes, Hebrew's pointed letters)
///   are stored as the letters they show, and right-to-left runs are stored left to right as
///   reading tools expect, so that copy and search give whole words in reading order;
/// - glyphs that Qt stores as standing for nothing (the missing-glyph box of a character no
///   installed font has, a character beyond the first 65,536) are given the characters they
///   stand for, which the page's text items say when the page is drawn again with `redraw`
///   on a device like `device`.
/// Throws ConvertError "I couldn't make the PDF", or the sentence for a full disk.
void repair(const std::filesystem::path& file, const QPaintDevice& device, const Redraw& redraw);

}  // namespace kelvo::TextLayerRepair
