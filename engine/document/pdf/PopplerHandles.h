#pragma once

// Owners for the GLib, Poppler and cairo handles of the PDF converter.

#include <cairo.h>
#include <poppler.h>

#include "engine/core/FreeWith.h"

namespace kelvo {

using PdfDocument = Owned<PopplerDocument, g_object_unref>;
using PdfPage = Owned<PopplerPage, g_object_unref>;
using GText = Owned<char, g_free>;
using GErrorHandle = Owned<GError, g_error_free>;
using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Owned<cairo_t, cairo_destroy>;
using TextAttributeList = Owned<GList, poppler_page_free_text_attributes>;

}  // namespace kelvo
