// What the wheel's process holds after batches: its resident memory at rest (after one small
// conversion, as a tray that has started), then BATCHES times the same batch one after another,
// the memory when each has ended, and, after the last, every second for 15 s. Usage:
//   batch_memory_bench OPTION BATCHES FILE...
// The outputs of each batch are removed before the next.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/vips/VipsStartup.h"
#include "wheel/ConvertWheel.h"
#include "wheel/EngineRunner.h"

namespace {

using namespace kelvo;

// The resident set in MB, from /proc/self/status.
double residentMegabytes() {
    // The kernel gives the value in kB after the label's six characters. stod skips the leading
    // blanks and stops at the unit, so "VmRSS:  204800 kB" gives 204800 / 1024 = 200.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    // Reached when the file cannot be read or has no such line; the report then shows 0 MB.
    return 0;
}

// The bench passes its files straight to the wheel, so a reading of the selection gives an empty
// list.
class NoSelection : public SelectionReader {
  public:
    SelectionResult read() override { return std::vector<std::filesystem::path>{}; }
};

// Collects the paths it is asked to reveal instead of showing them, so that the bench can delete
// them before the next batch. Paths are appended, so several calls within one batch add up.
class KeepingRevealer : public FileRevealer {
  public:
    std::vector<std::filesystem::path> made;
    void reveal(const std::vector<std::filesystem::path>& files,
                const std::optional<FileManagerSource>&) override {
        made.insert(made.end(), files.begin(), files.end());
    }
};

class NoClipboard : public TextClipboard {
  public:
    void put(const QString&) override {}
};

// Answers with a tiny icon and, before load returns, an empty image, so no thumbnails of the files
// add to the measured memory.
class NoThumbnails : public ThumbnailSource {
  public:
    QImage icon(const std::filesystem::path&) override {
        return QImage(8, 8, QImage::Format_ARGB32);
    }
    void load(const std::filesystem::path&, std::function<void(QImage)> done) override { done({}); }
};

}  // namespace

// The batches run as a chain on the event loop: `pick` starts a conversion, the wheel's changed
// signal tells when it has ended, and `next` deletes the outputs, prints the memory and picks
// again.
int main(int argc, char** argv) {
    kelvo::ConvertEngine::prepareProcess();             // while this is the only thread
    kelvo::useModuleFolder(KELVO_BUILD_MODULE_FOLDER);  // the build's modules
    // Must be set before the QApplication is made, which chooses its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // QApplication takes the options it knows out of argc and argv, so the count and the positions
    // below refer to what it left.
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OPTION BATCHES FILE...\n", argv[0]);
        return 2;
    }
    const std::string optionId = argv[1];
    const int batches = std::stoi(argv[2]);
    const std::vector<std::filesystem::path> files(argv + 3, argv + argc);

    auto revealer = std::make_unique<KeepingRevealer>();
    // The revealer is moved into the services below; this plain pointer is kept to reach its list
    // of outputs and owns nothing.
    auto* keeping = revealer.get();
    WheelServices services{std::make_shared<NoSelection>(), std::make_unique<EngineRunner>(),
                           std::move(revealer), std::make_unique<NoClipboard>(),
                           std::make_unique<NoThumbnails>()};
    ConvertWheel wheel(std::move(services));
    wheel.onSay = [](const QString&) {};

    int started = 0;
    bool picked = false;
    double peak = 0;
    // Declared before the signal handler that calls it and assigned later: the handler captures it
    // by reference and so runs whatever it holds at that moment.
    std::function<void()> next;
    const auto pick = [&](const std::vector<std::filesystem::path>& batch) {
        wheel.open(batch, QPoint(400, 300));
        const auto option = std::find_if(wheel.options().begin(), wheel.options().end(),
                                         [&](const ConvertOption& o) { return o.id == optionId; });
        if (option == wheel.options().end()) {
            std::fprintf(stderr, "%s is not offered for these files\n", optionId.c_str());
            std::exit(2);
        }
        // Set only after the wheel has opened, so that changes signalled while opening are not
        // taken for a finished batch, and before the pick, so that an early end is not missed.
        picked = true;
        wheel.pick(*option);
    };
    QTimer sampler;
    QTimer later;
    int secondsLater = 0;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&] { peak = std::max(peak, residentMegabytes()); });
    // Samples every 50 ms while the event loop runs, so a shorter peak can be missed. The peak is
    // not reset between batches: each line prints the highest value since the start.
    sampler.start(50);
    QObject::connect(&wheel, &ConvertWheel::changed, [&] {
        if (!picked || wheel.busy()) {
            return;
        }
        // Cleared at once, so that further changes of the idle wheel do not start another step for
        // the same batch.
        picked = false;
        // Deferred to the event loop, so that the wheel is not opened again from inside its own
        // signal.
        QTimer::singleShot(0, [&] { next(); });
    });
    next = [&] {
        for (const auto& made : keeping->made) {
            std::filesystem::remove(made);
        }
        keeping->made.clear();
        // `started` counts the batches begun so far. With BATCHES 2, the calls find it at 0
        // (prints the rest size), at 1 (prints batch 1) and at 2 (prints batch 2 and turns to the
        // samples by the second).
        if (started == 0) {
            std::printf("at rest %.0f MB\n", residentMegabytes());
        } else {
            std::printf("after batch %d: %.0f MB (peak %.0f MB)\n", started, residentMegabytes(),
                        peak);
        }
        std::fflush(stdout);
        if (started == batches) {
            // Connected once only, because this branch returns without picking another batch.
            QObject::connect(&later, &QTimer::timeout, [&] {
                ++secondsLater;
                std::printf("%2d s later: %.0f MB\n", secondsLater, residentMegabytes());
                std::fflush(stdout);
                if (secondsLater == 15) {
                    application.quit();
                }
            });
            later.start(1000);
            return;
        }
        ++started;
        pick(files);
    };
    // The rest size: the wheel has opened once and converted one file.
    pick({files.front()});
    started = 0;
    next = [&, first = next]() mutable {
        for (const auto& made : keeping->made) {
            std::filesystem::remove(made);
        }
        keeping->made.clear();
        next = first;
        QTimer::singleShot(2000, [&] { next(); });
    };
    // Returns when the fifteenth of the later samples calls quit.
    application.exec();
    return 0;
}
