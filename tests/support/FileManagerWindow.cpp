#include "FileManagerWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "RunProgram.h"

namespace kelvo::test {

std::string xdotool(const std::vector<std::string>& arguments) {
    std::string printed = runProgram("/usr/bin/xdotool", arguments).standardOutput;
    while (!printed.empty() && (printed.back() == '\n' || printed.back() == ' ')) {
        printed.pop_back();
    }
    return printed;
}

void serveEvents(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

FileManagerWindow::FileManagerWindow(DesktopSession& session, const std::filesystem::path& folder)
    : session_(session) {
    if (!haveProgram("pcmanfm") || !haveProgram("xdotool")) {
        unavailable_ = "pcmanfm or xdotool is not installed";
        return;
    }
    process_ = session.start({"pcmanfm", "--no-desktop", folder.string()});
    const std::string title = folder.filename().string();
    for (int attempt = 0; attempt < 100 && window_.empty(); ++attempt) {
        serveEvents(50);
        std::string found = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
        window_ = found.substr(0, found.find('\n'));
    }
    if (window_.empty()) {
        unavailable_ = "the pcmanfm window did not appear";
    }
}

FileManagerWindow::~FileManagerWindow() {
    session_.stop(process_);
}

void FileManagerWindow::selectAll() {
    xdotool({"windowactivate", "--sync", window_});
    serveEvents(200);
    xdotool({"key", "--clearmodifiers", "ctrl+a"});
    serveEvents(200);
}

}  // namespace kelvo::test
