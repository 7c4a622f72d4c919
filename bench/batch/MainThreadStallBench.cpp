// How long the main thread goes without serving its event loop while the wheel converts a
// batch: a timer asks for a turn every millisecond and the longest wait between turns is the
// worst stall a user could feel. Usage:
//   main_thread_stall_bench OPTION FILE...
// prints the files, the files made, the longest stall and when it came, the longest stall
// after the panel's first paint, the mean time between turns and the whole time.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "engine/core/Modules.h"
#include "engine/vips/VipsStartup.h"
#include "wheel/ConvertWheel.h"
#include "wheel/EngineRunner.h"

namespace {

using namespace kelvo;

double milliseconds(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e6;
}

class NoSelection : public SelectionReader {
  public:
    SelectionResult read() override { return std::vector<std::filesystem::path>{}; }
};

class CountingRevealer : public FileRevealer {
  public:
    size_t made = 0;
    void reveal(const std::vector<std::filesystem::path>& files,
                const std::optional<FileManagerSource>&) override {
        made = files.size();
    }
};

class NoClipboard : public TextClipboard {
  public:
    void put(const QString&) override {}
};

class NoThumbnails : public ThumbnailSource {
  public:
    QImage icon(const std::filesystem::path&) override {
        return QImage(8, 8, QImage::Format_ARGB32);
    }
    void load(const std::filesystem::path&, std::function<void(QImage)> done) override { done({}); }
};

}  // namespace

int main(int argc, char** argv) {
    kelvo::ConvertEngine::settleVipsEnvironment();      // while this is the only thread
    kelvo::useModuleFolder(KELVO_BUILD_MODULE_FOLDER);  // the build's modules
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OPTION FILE...\n", argv[0]);
        return 2;
    }
    const std::string optionId = argv[1];
    std::vector<std::filesystem::path> files(argv + 2, argv + argc);

    auto revealer = std::make_unique<CountingRevealer>();
    auto* counting = revealer.get();
    WheelServices services{std::make_shared<NoSelection>(), std::make_unique<EngineRunner>(),
                           std::move(revealer), std::make_unique<NoClipboard>(),
                           std::make_unique<NoThumbnails>()};
    ConvertWheel wheel(std::move(services));
    bool picked = false;
    bool finished = false;
    wheel.onSay = [&](const QString& text) {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    };
    // A run is over when the wheel is no longer busy, whether it made something or not.
    QObject::connect(&wheel, &ConvertWheel::changed,
                     [&] { finished = finished || (picked && !wheel.busy()); });
    wheel.open(files, QPoint(400, 300));
    const auto option = std::find_if(wheel.options().begin(), wheel.options().end(),
                                     [&](const ConvertOption& o) { return o.id == optionId; });
    if (option == wheel.options().end()) {
        std::fprintf(stderr, "%s is not offered for these files\n", optionId.c_str());
        return 2;
    }

    QElapsedTimer clock;
    qint64 lastTurn = 0;
    qint64 longest = 0;
    qint64 longestAt = 0;
    // The first turns include the panel's first paint (fonts, glyph caches): a start-up cost
    // of the wheel, not of converting; reported apart.
    qint64 longestWhileConverting = 0;
    qint64 turns = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (now - lastTurn > longest) {
            longest = now - lastTurn;
            longestAt = lastTurn;
        }
        if (turns > 10) {
            longestWhileConverting = std::max(longestWhileConverting, now - lastTurn);
        }
        lastTurn = now;
        ++turns;
        if (finished) {
            application.quit();
        }
    });
    clock.start();
    ticker.start(1);
    picked = true;
    wheel.pick(*option);
    application.exec();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    std::printf(
        "files %zu, made %zu, longest stall %.1f ms (at %.0f ms), longest after the first paint "
        "%.1f ms, mean turn %.2f ms, took %.2f s\n",
        files.size(), counting->made, milliseconds(longest), milliseconds(longestAt),
        milliseconds(longestWhileConverting),
        seconds * 1000 / static_cast<double>(std::max<qint64>(turns, 1)), seconds);
    return 0;
}
