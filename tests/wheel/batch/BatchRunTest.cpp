// A pick over several files: how many run at once, cancelling, progress, and the publish turn.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QKeyEvent>
#include <atomic>
#include <fstream>
#include <thread>

#include "engine/ConvertEngine.h"
#include "engine/core/PublishOrder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"
#include "tests/wheel/FakeServices.h"
#include "wheel/ConvertWheel.h"
#include "wheel/view/WheelLayout.h"
#include "wheel/view/WheelPanel.h"
#include "wheel/view/WheelView.h"

namespace kelvo {
namespace {

// Wraps one path as a successful result. Nothing is written to disk here, so a test may name an
// output that doesn't exist.
ConvertResult made(std::filesystem::path file) {
    return ConvertOutcome{MadeFiles{{std::move(file)}}};
}

/// A wheel with fake services that runs two conversions at a time, over five photos.
class Batch : public ::testing::Test {
  protected:
    Batch() {
        // The raw pointers are taken before the services move into the wheel, which then owns
        // them. `runner_` and `revealer_` are therefore valid only while `wheel_` lives.
        auto runner = std::make_unique<test::FakeRunner>();
        auto revealer = std::make_unique<test::FakeRevealer>();
        runner_ = runner.get();
        revealer_ = revealer.get();
        wheel_ = std::make_unique<ConvertWheel>(
            WheelServices{std::make_shared<test::FakeSelection>(), std::move(runner),
                          std::move(revealer), std::make_unique<test::FakeClipboard>(),
                          std::make_unique<test::FakeThumbnails>()},
            test::roomFor(2));
        wheel_->onSay = [this](const QString& text) { said_.push_back(text); };
        for (const char* name : {"1.png", "2.png", "3.png", "4.png", "5.png"}) {
            folder_.write(name, "bytes");
            files_.push_back(folder_ / name);
        }
        wheel_->open(files_, QPoint(400, 400));
        // The pick starts the batch, so each test body begins with the first two files already
        // pending and the other three waiting.
        wheel_->pick(*std::find_if(wheel_->options().begin(), wheel_->options().end(),
                                   [](const ConvertOption& o) { return o.id == "jpg"; }));
    }

    // Indexes count from zero but the names count from one: `output(0)` is `1.jpg`, the
    // counterpart of `files_[0]`, `1.png`.
    std::filesystem::path output(std::size_t index) const {
        return folder_ / (std::to_string(index + 1) + ".jpg");
    }
    // Ends a conversion by file rather than by age, so tests can finish them out of order. The
    // file must be pending at that moment. Settling afterwards lets the wheel's queued reaction,
    // such as starting the next file, happen before the test looks.
    void finish(std::size_t index, ConvertResult result) {
        runner_->finish(files_[index], std::move(result));
        test::settle();
    }
    void press(Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(wheel_->panel(), &event);
        test::settle();
    }

    test::TempFolder folder_;
    std::vector<std::filesystem::path> files_;
    test::FakeRunner* runner_;
    test::FakeRevealer* revealer_;
    std::unique_ptr<ConvertWheel> wheel_;
    std::vector<QString> said_;
};

TEST_F(Batch, RunsAsManyAsTheMachineAllowsAndStartsTheRestInFileOrder) {
    EXPECT_EQ(runner_->started, (std::vector{files_[0], files_[1]}));
    // The second file ends first, and its free slot goes to the third file. The next two finishes
    // bring in the fourth and the fifth, which stay pending when the test ends.
    finish(1, made(output(1)));
    EXPECT_EQ(runner_->started, (std::vector{files_[0], files_[1], files_[2]}));
    finish(0, made(output(0)));
    finish(2, made(output(2)));
    EXPECT_EQ(runner_->started, files_);
}

TEST_F(Batch, EachConversionGetsItsShareOfTheCores) {
    // Capacity for two shared by two running files leaves one thread each.
    for (const auto& call : runner_->pending) {
        EXPECT_EQ(call.control->threadBudget(), 1u);
    }
}

TEST_F(Batch, ProgressNeverGoesBackAndReachesEveryFile) {
    std::vector<RunProgress> seen;
    QObject::connect(wheel_.get(), &ConvertWheel::changed, [&] {
        // Snapshots with a total of zero describe no batch, and would break the rising series
        // checked below.
        if (wheel_->progress().total > 0) {
            seen.push_back(wheel_->progress());
        }
    });
    runner_->controlOf(files_[0]).report(0.5);
    test::settle();
    runner_->controlOf(files_[1]).report(0.25);
    test::settle();
    // The files end in another order than theirs, each having told some progress.
    for (const std::size_t index : {1u, 0u, 3u, 2u, 4u}) {
        // On the first round the reports raise the first file from 0.5 and the second from 0.25 to
        // 0.6. Later rounds repeat 0.6 for a file still running and give it as the first report of
        // one just started.
        for (const auto& call : runner_->pending) {
            call.control->report(0.6);
        }
        test::settle();
        // The order has to fit the limit of two. Ending the second file starts the third, ending
        // the first starts the fourth, and ending the fourth starts the fifth, so each index is
        // pending when its turn comes.
        finish(index, made(output(index)));
    }
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // Equal neighbours are allowed, since a change may be signalled without the progress
        // having moved.
        EXPECT_GE(seen[i].fraction, seen[i - 1].fraction) << "at " << i;
        EXPECT_GE(seen[i].done, seen[i - 1].done) << "at " << i;
    }
    EXPECT_EQ(seen.back().done, 5);
    EXPECT_DOUBLE_EQ(seen.back().fraction, 1.0);
    EXPECT_EQ(said_, std::vector<QString>{"5 files ready"});
}

TEST_F(Batch, TheFailureShownIsTheFirstInFileOrderNotTheFirstToComeBack) {
    finish(1, ConvertError("I couldn't open 2.png"));
    finish(0, ConvertError("I couldn't open 1.png"));
    // Failures don't stop the batch: each one still frees a slot, so the later files start and can
    // be failed here in turn.
    for (std::size_t index = 2; index < files_.size(); ++index) {
        finish(index, ConvertError("I couldn't open a later one"));
    }
    EXPECT_EQ(wheel_->failed(), QString("I couldn't open 1.png"));
    EXPECT_TRUE(said_.empty());
}

TEST_F(Batch, EscapeCancelsKeepsWhatWasMadeAndSkipsTheRest) {
    finish(0, made(output(0)));
    ASSERT_EQ(runner_->pending.size(), 2u);  // the second and the third
    press(Qt::Key_Escape);
    EXPECT_TRUE(wheel_->panelVisible()) << "the wheel waits for the running files to stop";
    EXPECT_TRUE(wheel_->cancelling());
    for (const auto& call : runner_->pending) {
        EXPECT_TRUE(call.control->cancelled());
    }
    // One running file had just finished; the other stops.
    finish(1, made(output(1)));
    // A cancelled file is not counted as a failure, so the message below speaks only of the two
    // files made, including the one that came in after Escape.
    finish(2, ConvertError::cancellation());
    EXPECT_EQ(runner_->started.size(), 3u) << "files not started are skipped";
    EXPECT_EQ(said_, std::vector<QString>{"Cancelled: 2 files ready"});
    EXPECT_EQ(revealer_->revealed.back(), (std::vector{output(0), output(1)}));
    EXPECT_FALSE(wheel_->panelVisible());
    EXPECT_EQ(wheel_->underway().total, 0);
}

TEST_F(Batch, AClickOnTheHubCancels) {
    const QPointF centre(WheelLayout::canvasSize / 2, WheelLayout::canvasSize / 2);
    // The click lands two units inside the hub's edge, which shows that the hub reacts well away
    // from its centre too.
    wheel_->panel()->view().clickAt(centre + QPointF(0, WheelLayout::hubRadius - 2));
    test::settle();
    EXPECT_TRUE(wheel_->cancelling());
    finish(0, ConvertError::cancellation());
    finish(1, ConvertError::cancellation());
    EXPECT_EQ(said_, std::vector<QString>{"Cancelled"});
    EXPECT_TRUE(revealer_->revealed.empty());
}

TEST_F(Batch, CancellingEveryRunAlsoStopsOnesWhoseWheelClosed) {
    wheel_->close();
    // Closing the wheel leaves the batch underway, with all five files still counted and none
    // done.
    EXPECT_EQ(wheel_->underway(), (RunProgress{0, 5, 0}));
    wheel_->cancelAll();
    finish(0, made(output(0)));
    // An ordinary error that arrives after the cancel still counts as a failure, unlike a
    // cancellation.
    finish(1, ConvertError("I couldn't open 2.png"));
    EXPECT_EQ(said_, std::vector<QString>{"Cancelled: 1.jpg is ready, 1 failed"});
    EXPECT_EQ(runner_->started.size(), 2u);
}

TEST(BatchMemory, FilesThatTogetherWouldPassTheBudgetRunOneAfterAnother) {
    test::TempFolder folder;
    std::vector<std::filesystem::path> files;
    for (const char* name : {"1.png", "2.png", "3.png"}) {
        files.push_back(folder.write(name, "bytes"));
    }
    auto runner = std::make_unique<test::FakeRunner>();
    test::FakeRunner* fake = runner.get();
    // The memory budget is exactly the weight of one file, and the three files are alike, so two
    // together would pass it. The eight conversions allowed at once are not the limit here.
    ConvertWheel wheel(WheelServices{std::make_shared<test::FakeSelection>(), std::move(runner),
                                     std::make_unique<test::FakeRevealer>(),
                                     std::make_unique<test::FakeClipboard>(),
                                     std::make_unique<test::FakeThumbnails>()},
                       BatchCapacity{8, ConvertEngine::weightOf(files[0], 8).memory});
    wheel.open(files, QPoint(400, 400));
    wheel.pick(wheel.options().front());
    for (std::size_t i = 0; i < files.size(); ++i) {
        ASSERT_EQ(fake->pending.size(), 1u);
        EXPECT_EQ(fake->pending.front().file, files[i]);
        // The only one running has the whole machine.
        EXPECT_EQ(fake->pending.front().control->threadBudget(), 8u);
        fake->finish(made(files[i]));
        test::settle();
    }
}

// Whether thread `id` of this process sleeps in the kernel, as one blocked on a condition
// variable does; a thread that runs, or is woken and waits to run, is not asleep.
bool asleep(pid_t id) {
    // The state letter follows the bracketed name and a space: in `12 (a) b) S 1` the last bracket
    // is the one before `S`. If the thread's entry can't be read, the line stays empty and the
    // answer is false.
    std::ifstream stat("/proc/self/task/" + std::to_string(id) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t name = line.rfind(')');  // the thread's name may hold spaces and brackets
    return name != std::string::npos && line.size() > name + 2 && line[name + 2] == 'S';
}

TEST(PublishOrder, AFileIsNamedOnlyOnceEveryEarlierFileIsSettled) {
    PublishOrder order(3);
    std::atomic<pid_t> third{0};
    std::atomic<bool> firstSettled = false;
    std::atomic<bool> named = false;
    bool namedAfterTheFirst = false;
    std::jthread waiter([&] {
        third = ::gettid();
        order.awaitTurn(2);
        // This must be stored before `named` is set, because the main thread reads it after seeing
        // `named`.
        namedAfterTheFirst = firstSettled;
        named = true;
    });
    // Each earlier file settles only once the third is seen blocked in its turn, or gone on:
    // however slowly it runs, a turn given too early shows in what it saw when it went on.
    const auto blockedOrNamed = [&] { return named || (third != 0 && asleep(third)); };
    EXPECT_TRUE(test::waitUntil(blockedOrNamed, 10));
    // The second file settles while the first is still open, so the waiter must stay blocked. If
    // it were let through now, it would record `firstSettled` as false.
    order.settle(1);
    EXPECT_TRUE(test::waitUntil(blockedOrNamed, 10));
    // The flag goes up before the settling; the other way round, a waiter woken correctly could
    // still read false.
    firstSettled = true;
    order.settle(0);
    EXPECT_TRUE(test::waitUntil([&] { return named.load(); }, 10));
    EXPECT_TRUE(namedAfterTheFirst) << "the third file went on while the first still ran";
    order.release();  // a waiter held wrongly still ends with the test
}

TEST(PublishOrder, ReleaseLetsEveryWaiterGo) {
    PublishOrder order(4);
    std::atomic<int> through{0};
    std::vector<std::jthread> waiters;
    // No file is settled, so all three waiters depend on the release alone. Some may reach their
    // turn only after it, so it has to hold for late callers as well.
    for (std::size_t i = 1; i < 4; ++i) {
        waiters.emplace_back([&, i] {
            order.awaitTurn(i);
            ++through;
        });
    }
    order.release();
    EXPECT_TRUE(test::waitUntil([&] { return through == 3; }, 10));
}

TEST(BatchWeight, LargePhotosAndVideosWeighMore) {
    test::TempFolder folder;
    // The two photos differ only in size, while the one-byte clip shows that a video's thread
    // count comes from its kind and not its length.
    folder.write("small.jpg", std::string(100'000, 'x'));
    folder.write("large.jpg", std::string(8'000'000, 'x'));
    folder.write("clip.mp4", "x");
    const BatchWeight small = ConvertEngine::weightOf(folder / "small.jpg", 8);
    const BatchWeight large = ConvertEngine::weightOf(folder / "large.jpg", 8);
    const BatchWeight video = ConvertEngine::weightOf(folder / "clip.mp4", 8);
    EXPECT_GT(large.memory, small.memory);
    EXPECT_GT(video.threads, small.threads);
    // The weight stays within the two threads offered, even for a video.
    EXPECT_LE(ConvertEngine::weightOf(folder / "clip.mp4", 2).threads, 2u);
    // Text layout and printing take one thread: documents run side by side.
    EXPECT_EQ(ConvertEngine::weightOf(folder / "notes.md", 8).threads, 1u);
}

}  // namespace
}  // namespace kelvo
