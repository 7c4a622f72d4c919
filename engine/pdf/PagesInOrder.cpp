#include "PagesInOrder.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/RunControl.h"

namespace kelvo {

namespace {

// Pages a thread may have started beyond the one in turn.
constexpr size_t pagesAheadPerWorker = 2;

// How often the calling thread looks for a cancellation while it waits for a page.
constexpr auto cancelLook = std::chrono::milliseconds(50);

struct PageTurn {
    enum class State { waiting, working, finished } state = State::waiting;
    std::optional<std::string> made;
    std::exception_ptr failure;
};

class OrderedPages {
  public:
    OrderedPages(const PageList& pages, const PageWork& work, size_t ahead)
        : pages_(pages), work_(work), turns_(pages.count()), ahead_(ahead) {}

    // A worker thread: pages in the order they are handed out, on a document of its own.
    void work(const std::filesystem::path& file, RunControl& control) {
        const RunControl::Scope scope(control);
        std::optional<PdfDocument> document;
        try {
            document.emplace(openPdf(file));
        } catch (...) {
            return;  // the calling thread does the pages no worker takes
        }
        while (const std::optional<size_t> position = nextToStart(control)) {
            run(*position, [&] {
                return PdfPage(
                    poppler_document_get_page(document->get(), pages_.indexAt(*position)));
            });
        }
    }

    // The calling thread: waits for each page in turn, drawing it itself when no worker has.
    void follow(RunControl& control, const PageDone& done) {
        for (size_t position = 0; position < turns_.size(); ++position) {
            control.throwIfCancelled();  // between pages, however far the threads are ahead
            std::unique_lock lock(mutex_);
            while (turns_[position].state != PageTurn::State::finished) {
                control.throwIfCancelled();
                if (turns_[position].state == PageTurn::State::waiting) {
                    turns_[position].state = PageTurn::State::working;
                    nextStart_ = position + 1;
                    lock.unlock();
                    run(position, [&] { return pages_.page(position); });
                    lock.lock();
                } else {
                    changed_.wait_for(lock, cancelLook);
                }
            }
            PageTurn turn = std::move(turns_[position]);
            inTurn_ = position + 1;
            lock.unlock();
            changed_.notify_all();
            if (turn.failure) {
                std::rethrow_exception(turn.failure);
            }
            done(position, std::move(turn.made));
        }
        control.throwIfCancelled();
    }

    // No page is started after this.
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
    }

  private:
    std::optional<size_t> nextToStart(const RunControl& control) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] {
            return stopping_ || nextStart_ >= turns_.size() || nextStart_ < inTurn_ + ahead_;
        });
        if (stopping_ || control.cancelled() || nextStart_ >= turns_.size()) {
            return std::nullopt;
        }
        turns_[nextStart_].state = PageTurn::State::working;
        return nextStart_++;
    }

    template <typename Fetch>
    void run(size_t position, Fetch fetch) {
        std::optional<std::string> made;
        std::exception_ptr failure;
        try {
            if (const PdfPage page = fetch()) {
                made = work_(*page, position);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            turns_[position] = {PageTurn::State::finished, std::move(made), failure};
        }
        changed_.notify_all();
    }

    const PageList& pages_;
    const PageWork& work_;
    std::vector<PageTurn> turns_;
    const size_t ahead_;
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t nextStart_ = 0;  // the first page no thread has taken
    size_t inTurn_ = 0;     // the page the calling thread waits for
    bool stopping_ = false;
};

// Stops the workers on the way out, before their threads are joined.
struct StopOnExit {
    OrderedPages& run;
    ~StopOnExit() { run.stop(); }
};

}  // namespace

void inPageOrder(const std::filesystem::path& file, const PageList& pages, unsigned maxWorkers,
                 const PageWork& work, const PageDone& done) {
    RunControl& control = RunControl::current();
    // The calling thread waits rather than works, so every thread of the budget may draw.
    const unsigned workers =
        pages.count() > 1
            ? unsigned(std::min<size_t>({maxWorkers, control.threadsAllowed(), pages.count()}))
            : 0;
    OrderedPages run(pages, work, std::max<size_t>(1, workers * pagesAheadPerWorker));
    std::vector<std::jthread> threads;
    const StopOnExit stopFirst{run};
    if (workers > 1) {
        try {
            for (unsigned w = 0; w < workers; ++w) {
                threads.emplace_back([&] { run.work(file, control); });
            }
        } catch (const std::system_error&) {
            // Fewer threads than wished: those that started share the pages with this one.
        }
    }
    run.follow(control, done);
}

}  // namespace kelvo
