// Times a summon of the wheel to its first painted frame, with the selection read from a real
// pcmanfm window in a private Xvfb session. Prints the median of the whole and of its parts:
// selection read (summon until the controller starts deciding), decision (options, icon,
// placement, showing), first paint (shown until the first frame is drawn).

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Modules.h"
#include "engine/vips/VipsStartup.h"
#include "tests/support/DesktopSession.h"
#include "tests/support/FileManagerWindow.h"
#include "tests/support/TempFolder.h"
#include "wheel/ConvertWheel.h"
#include "wheel/view/WheelPanel.h"
#include "wheel/view/WheelView.h"

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double milliseconds(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    kelvo::ConvertEngine::settleVipsEnvironment();      // while this is the only thread
    kelvo::useModuleFolder(KELVO_BUILD_MODULE_FOLDER);  // the build's modules
    using namespace kelvo;
    const int summons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    test::DesktopSession session;
    if (!session.unavailable().empty()) {
        std::printf("skipped: %s\n", session.unavailable().c_str());
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    test::TempFolder home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() / ".config").c_str(), 1);
    test::TempFolder folder;
    for (const char* name : {"one.png", "two.png", "three.png"}) {
        folder.write(name, "not decoded: the thumbnail must not hold the first frame back");
    }
    test::FileManagerWindow manager(session, folder.path());
    if (!manager.unavailable().empty()) {
        std::printf("skipped: %s\n", manager.unavailable().c_str());
        return 0;
    }
    manager.selectAll();

    ConvertWheel& wheel = ConvertWheel::shared();
    QElapsedTimer clock;
    double deciding = -1;
    double shown = -1;
    double painted = -1;
    QObject::connect(&wheel, &ConvertWheel::changed, [&] {
        if (deciding < 0 && !wheel.files().empty()) {
            deciding = milliseconds(clock.nsecsElapsed());
        }
        if (shown < 0 && wheel.shown()) {
            shown = milliseconds(clock.nsecsElapsed());
        }
    });
    std::vector<double> totals, selections, decisions, paints;
    for (int round = 0; round < summons + 1; ++round) {
        deciding = shown = painted = -1;
        QMetaObject::Connection firstFrame;
        bool connected = false;
        clock.start();
        wheel.summon(false);
        while (painted < 0 && clock.elapsed() < 5000) {
            if (!connected && wheel.panel()) {
                firstFrame = QObject::connect(&wheel.panel()->view(), &WheelView::painted, [&] {
                    if (painted < 0 && shown >= 0) {
                        painted = milliseconds(clock.nsecsElapsed());
                    }
                });
                connected = true;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        QObject::disconnect(firstFrame);
        if (painted < 0 || wheel.files().size() != 3) {
            std::printf("failed: summon %d did not paint the wheel for the three files\n", round);
            return 1;
        }
        if (round > 0) {  // the first one creates the panel and warms the caches
            totals.push_back(painted);
            selections.push_back(deciding);
            decisions.push_back(shown - deciding);
            paints.push_back(painted - shown);
        }
        wheel.close();
        test::serveEvents(150);
    }
    std::printf(
        "summon to first frame over %d summons: median %.1f ms (selection read %.1f ms, "
        "options and showing %.1f ms, first paint %.1f ms), slowest %.1f ms\n",
        summons, median(totals), median(selections), median(decisions), median(paints),
        *std::max_element(totals.begin(), totals.end()));
    return 0;
}
