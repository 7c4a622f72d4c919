#pragma once

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "PdfOpening.h"
#include "engine/core/RunControl.h"

namespace kelvo {

/// `work` on every page of `pages`, results in list order. Up to `maxWorkers` threads share
/// the pages, each with a document of its own, since one Poppler document must not be used
/// from two threads at once. A page that yields nothing gets none. Should a thread fail, its
/// pages are done again here on `pages`' own document, where a failure is passed on. Each
/// finished page moves the current run's progress through `span`; a cancelled run stops
/// before its next page and throws ConvertError::cancellation().
template <typename Result>
std::vector<std::optional<Result>> onEveryPage(
    const std::filesystem::path& file, const PageList& pages, unsigned maxWorkers,
    const std::function<std::optional<Result>(PopplerPage&)>& work, ProgressSpan span = {}) {
    const size_t count = pages.count();
    std::vector<std::optional<Result>> results(count);
    std::vector<char> done(count, 0);
    RunControl& control = RunControl::current();
    std::atomic<size_t> finished{0};
    const auto pageDone = [&] {
        const double share = double(++finished) / double(std::max<size_t>(count, 1));
        control.report(span.at(share));
    };
    const unsigned workers =
        unsigned(std::min<size_t>({maxWorkers, control.threadsAllowed(), count}));
    if (workers > 1) {
        std::atomic<size_t> next{0};
        const auto readPages = [&] {
            const RunControl::Scope scope(control);
            try {
                const PdfDocument document = openPdf(file);
                for (size_t position = next++; position < count && !control.cancelled();
                     position = next++) {
                    const PdfPage page(
                        poppler_document_get_page(document.get(), pages.indexAt(position)));
                    if (page) {
                        results[position] = work(*page);
                    }
                    done[position] = 1;
                    pageDone();
                }
            } catch (...) {
                // Whatever this thread left undone is done again below.
            }
        };
        std::vector<std::jthread> threads;
        try {
            for (unsigned w = 0; w < workers; ++w) {
                threads.emplace_back(readPages);
            }
        } catch (const std::system_error&) {
            // Fewer threads than wished: those that started share the pages, the rest is below.
        }
    }
    for (size_t position = 0; position < count; ++position) {
        if (!done[position]) {
            control.throwIfCancelled();
            if (const PdfPage page = pages.page(position)) {
                results[position] = work(*page);
            }
            pageDone();
        }
    }
    control.throwIfCancelled();
    return results;
}

}  // namespace kelvo
