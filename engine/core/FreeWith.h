#pragma once

// One deleter for every C handle: `std::unique_ptr<T, FreeWith<freeFunction>>` calls the
// library's own release function when the owner goes.

#include <memory>

namespace kelvo {

/// Releases a handle with `Free` (`g_object_unref`, `zip_discard`, `XCloseDisplay`, ...).
/// A function that takes `void*` serves every pointer type.
template <auto Free>
struct FreeWith {
    template <typename T>
    void operator()(T* handle) const {
        Free(handle);
    }
};

/// A handle of type `T` owned from the line that creates it and released with `Free`.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace kelvo
