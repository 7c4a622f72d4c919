#pragma once

// Windows metafiles (EMF, EMF+ and WMF), the vector pictures of Office documents, turned into
// SVG that the picture decoder draws: EMF through libemf2svg, WMF through libwmf's SVG
// device, both in this process.

#include <QByteArray>

namespace kelvo::Metafiles {

/// Whether `bytes` start as an enhanced metafile (EMF, EMF+) or a Windows metafile (WMF,
/// placeable or not).
bool isMetafile(const QByteArray& bytes);

/// The metafile `bytes` drawn as an SVG document that refers to nothing outside itself;
/// empty when they are no metafile, or one that does not convert.
QByteArray toSvg(const QByteArray& bytes);

}  // namespace kelvo::Metafiles
