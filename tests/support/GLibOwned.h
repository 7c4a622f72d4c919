#pragma once

// Owners of GLib's strings and objects, for the tests that call GLib as file managers do.
// GLib's headers come before Qt's: they name a field "signals", which Qt defines as a keyword.

#include <gio/gio.h>

#include <memory>

namespace kelvo::test {

struct GFree {
    void operator()(gchar* text) const { g_free(text); }
};
/// A string GLib gave us to free.
using GText = std::unique_ptr<gchar, GFree>;

struct GUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
/// A GObject we hold a reference to.
template <typename T>
using GOwned = std::unique_ptr<T, GUnref>;

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
/// An error GLib reported.
using GErrorOwned = std::unique_ptr<GError, GErrorFree>;

}  // namespace kelvo::test
