/*
 * Checks the object through which a conversion reports progress, hears of cancellation, learns how
 * many threads it may use and waits for its turn to name an output. A Scope makes a control the
 * current one for its thread, and PendingOutput is never handed a control, so the tests open a
 * scope before they publish. For batches, a control is given an index in a PublishOrder, and
 * publish() holds back until that index may go. Cancellation surfaces as a ConvertError whose
 * isCancellation() is true.
 */
#include "engine/core/RunControl.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/ConvertError.h"
#include "engine/core/PendingOutput.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"

namespace kelvo {
namespace {

using test::TempFolder;

// The strict comparison below holds only if a report that is equal to or below the highest so far
// is dropped without a call. The vector needs no lock of its own in the loop at the end, since all
// threads have been joined.
TEST(RunControl, ListenerHearsOnlyRisesFromManyThreads) {
    RunControl control;
    std::vector<double> heard;  // the listener runs under the control's lock
    control.onProgress([&](double fraction) { heard.push_back(fraction); });
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            // Each thread climbs on its own; together they interleave out of order.
            for (int step = 0; step <= 1000; ++step) {
                // The quarter steps keep the threads' values apart below 1. At the top, thread 3
                // reports 1000.75 / 1000, which is clamped to 1.0 like the others, so four final
                // reports are heard as one.
                control.report((step + t * 0.25) / 1000.0);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    ASSERT_FALSE(heard.empty());
    for (size_t i = 1; i < heard.size(); ++i) {
        EXPECT_LT(heard[i - 1], heard[i]) << "at " << i;
    }
    EXPECT_DOUBLE_EQ(heard.back(), 1.0);
    EXPECT_DOUBLE_EQ(control.progress(), 1.0);
}

// -3 is clamped to 0, which is no rise from the start and stays unheard. 0.5 is heard, 0.25 falls
// below it and is dropped, and 7 arrives as 1.0.
TEST(RunControl, FractionsOutsideZeroToOneAreClamped) {
    RunControl control;
    std::vector<double> heard;
    control.onProgress([&](double fraction) { heard.push_back(fraction); });
    control.report(-3);
    control.report(0.5);
    control.report(0.25);
    control.report(7);
    EXPECT_EQ(heard, (std::vector<double>{0.5, 1.0}));
}

TEST(RunControl, CancelFromAnotherThreadStopsTheWorker) {
    RunControl control;
    std::atomic<bool> started = false;
    std::atomic<bool> stoppedByCancel = false;
    std::thread worker([&] {
        const RunControl::Scope scope(control);
        started = true;
        // Caught inside the thread, because an exception leaving a thread's function ends the
        // whole program. The loop has no other way out, so a cancel that never arrived would hang
        // the test.
        try {
            for (;;) {
                RunControl::current().throwIfCancelled();
                std::this_thread::yield();
            }
        } catch (const ConvertError& failure) {
            stoppedByCancel = failure.isCancellation();
        }
    });
    // Waits until the worker has its scope, so that the cancel comes from outside while the worker
    // is running.
    while (!started) {
        std::this_thread::yield();
    }
    control.cancel();
    worker.join();
    EXPECT_TRUE(stoppedByCancel);
    EXPECT_TRUE(control.cancelled());
}

// Scopes close in reverse order of opening, and each brings back the control that was current
// before it. Without a scope, current() still returns a usable control, and that one is never
// cancelled here.
TEST(RunControl, ScopesNestAndRestore) {
    RunControl outer;
    RunControl inner;
    RunControl& unscoped = RunControl::current();
    {
        const RunControl::Scope first(outer);
        EXPECT_EQ(&RunControl::current(), &outer);
        {
            const RunControl::Scope second(inner);
            EXPECT_EQ(&RunControl::current(), &inner);
        }
        EXPECT_EQ(&RunControl::current(), &outer);
        // Another thread sees none of this thread's scopes.
        std::thread([&] {
            EXPECT_NE(&RunControl::current(), &outer);
            EXPECT_FALSE(RunControl::current().cancelled());
        }).join();
    }
    EXPECT_EQ(&RunControl::current(), &unscoped);
    EXPECT_FALSE(unscoped.cancelled());
}

TEST(RunControl, ThreadsAllowedAreTheBudgetOrTheCoresWeMayUse) {
    RunControl control;
    control.setThreadBudget(3);
    EXPECT_EQ(control.threadsAllowed(), 3u);
    // A budget of 0 means none is set, so the count comes from the cores instead.
    control.setThreadBudget(0);
    // On a thread held to one core (as taskset holds a process), that one core.
    std::thread([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        // The core this thread is running on is surely one it may use; a fixed number such as 0
        // might lie outside the set allowed to the process.
        CPU_SET(static_cast<int>(sched_getcpu()), &one);
        // A pid of 0 means the calling thread, so the limit ends with this helper thread and the
        // test's own thread keeps its cores.
        ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
        EXPECT_EQ(control.threadsAllowed(), 1u);
        EXPECT_EQ(usableCores(), 1u);
    }).join();
    EXPECT_GE(control.threadsAllowed(), 1u);
    // hardware_concurrency() may return 0 when the number is unknown, hence the floor of 1.
    EXPECT_LE(control.threadsAllowed(), std::max(1u, std::thread::hardware_concurrency()));
}

// A batch of two: the second file's output waits until the first one has its name.
TEST(RunControl, PublishTurnHoldsALaterOutputBack) {
    TempFolder folder;
    folder.write("photo.jpg", "first source");
    const auto order = std::make_shared<PublishOrder>(2);
    RunControl first;
    RunControl second;
    first.takeTurnIn(order, 0);
    second.takeTurnIn(order, 1);
    // Written by the other thread and read only after join(), which makes that safe without a
    // lock.
    std::filesystem::path secondName;
    std::thread later([&] {
        const RunControl::Scope scope(second);
        PendingOutput output(folder / "photo.jpg", "png");
        output.write("second");
        secondName = output.publish();
    });
    // The first is named only once the second waits for its turn: a second output that took a
    // name before asking has it by then, however the threads are scheduled.
    EXPECT_TRUE(test::waitUntil([&] { return order->waiting() == 1; }, 10))
        << "the second output never asked for its turn";
    std::filesystem::path firstName;
    {
        const RunControl::Scope scope(first);
        PendingOutput output(folder / "photo.jpg", "png");
        output.write("first");
        firstName = output.publish();
    }
    // Turn 0 is closed only after the first output has its name. Settled earlier, both outputs
    // could compete for photo.png; left unsettled, the join below would wait for a thread still
    // held at its turn.
    order->settle(0);
    later.join();
    EXPECT_EQ(firstName, folder / "photo.png");
    EXPECT_EQ(secondName, folder / "photo 2.png");
}

TEST(RunControl, CancelledOutputIsNeverNamed) {
    TempFolder folder;
    folder.write("song.wav", "source");
    RunControl control;
    const RunControl::Scope scope(control);
    bool cancelled = false;
    {
        PendingOutput output(folder / "song.wav", "m4a");
        output.write("nearly done");
        // The cancel falls between the last write and the naming, so publish() itself has to
        // notice it.
        control.cancel();
        try {
            output.publish();
        } catch (const ConvertError& failure) {
            cancelled = failure.isCancellation();
        }
    }
    // The output went out of scope above, taking its temporary file with it, so the folder can be
    // compared exactly.
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"song.wav"}));
}

// Cancelled before its turn came: the batch releases its order, and the output gives the
// name up rather than take it.
TEST(RunControl, CancelBeforeTheTurnNamesNothing) {
    TempFolder folder;
    folder.write("clip.mov", "source");
    const auto order = std::make_shared<PublishOrder>(2);
    RunControl control;
    control.takeTurnIn(order, 1);
    control.cancel();
    // Index 0 is never settled here, so without the release publish() would wait for it, and with
    // everything on one thread nobody could end that wait.
    order->release();
    const RunControl::Scope scope(control);
    bool cancelled = false;
    {
        PendingOutput output(folder / "clip.mov", "mp4");
        try {
            output.publish();
        } catch (const ConvertError& failure) {
            cancelled = failure.isCancellation();
        }
    }
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"clip.mov"}));
}

}  // namespace
}  // namespace kelvo
