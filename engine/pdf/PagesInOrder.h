#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "PdfOpening.h"

namespace kelvo {

/// What is made of one page on whichever thread draws it (the bytes of a page image); none
/// when the page gives nothing.
using PageWork = std::function<std::optional<std::string>(PopplerPage& page, size_t position)>;
/// Given what each page made, in list order, on the calling thread.
using PageDone = std::function<void(size_t position, std::optional<std::string> made)>;

/// `work` on every page of `pages`, on up to `maxWorkers` threads at once (within the run's
/// thread budget), each with a document of its own, since one Poppler document must not be
/// used from two threads at once. `done` gets the pages in list order, and at most a few
/// pages a thread are started beyond the one `done` waits for, so that what is made never
/// piles up in memory. A failure of `work` is passed on in its page's turn, after every thread
/// has stopped: `done` has then had exactly the pages before it. A cancelled run stops
/// before its next page and throws ConvertError::cancellation().
void inPageOrder(const std::filesystem::path& file, const PageList& pages, unsigned maxWorkers,
                 const PageWork& work, const PageDone& done);

}  // namespace kelvo
