/*
 * Gives C handles owners that release them when they go out of scope, also when an exception
 * passes through. Each deleter names the release function that fits its type, and std::unique_ptr
 * calls it just for a pointer that is not null, so the deleters need no check of their own.
 */
#pragma once

// Owners for the GLib, Poppler and cairo handles of the PDF converter.

#include <cairo.h>
#include <poppler.h>

#include <memory>

namespace kelvo {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};
struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct CairoSurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDestroy {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
// Frees the attribute records along with the list that holds them.
struct TextAttributesFree {
    void operator()(GList* list) const { poppler_page_free_text_attributes(list); }
};

using PdfDocument = std::unique_ptr<PopplerDocument, GObjectUnref>;
using PdfPage = std::unique_ptr<PopplerPage, GObjectUnref>;
using GText = std::unique_ptr<char, GFree>;
using GErrorHandle = std::unique_ptr<GError, GErrorFree>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDestroy>;
using CairoContext = std::unique_ptr<cairo_t, CairoDestroy>;
using TextAttributeList = std::unique_ptr<GList, TextAttributesFree>;

}  // namespace kelvo
