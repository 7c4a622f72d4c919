/*
 * Opens a pcmanfm window on a folder and steers it from outside. The constructor starts the
 * program, then polls xdotool for a window titled like the folder and keeps its id, which
 * selectAll hands back to xdotool.
 */
#include "FileManagerWindow.h"

#include "RunProgram.h"

namespace kelvo::test {

std::string xdotool(const std::vector<std::string>& arguments) {
    std::string printed = runProgram("/usr/bin/xdotool", arguments).standardOutput;
    while (!printed.empty() && (printed.back() == '\n' || printed.back() == ' ')) {
        printed.pop_back();
    }
    return printed;
}

FileManagerWindow::FileManagerWindow(DesktopSession& session, const std::filesystem::path& folder)
    : session_(session) {
    if (!haveProgram("pcmanfm") || !haveProgram("xdotool")) {
        unavailable_ = "pcmanfm or xdotool is not installed";
        return;
    }
    process_ = session.start({"pcmanfm", "--no-desktop", folder.string()});
    const std::string title = folder.filename().string();
    waitUntil(
        [&] {
            // xdotool takes the name as a regular expression; the anchors keep out windows whose
            // title merely contains the folder's name.
            std::string found = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
            // Several matches come one id per line, and the first is kept. Without a newline, find
            // gives npos and substr takes everything.
            window_ = found.substr(0, found.find('\n'));
            return !window_.empty();
        },
        15);
    if (window_.empty()) {
        problem_ = "the pcmanfm window did not appear";
    }
}

FileManagerWindow::~FileManagerWindow() {
    session_.stop(process_);
}

void FileManagerWindow::selectAll() {
    xdotool({"windowactivate", "--sync", window_});
    serveEvents(200);
    // The keys go to whichever window has the focus, so the activation has to come first.
    xdotool({"key", "--clearmodifiers", "ctrl+a"});
    serveEvents(200);
}

}  // namespace kelvo::test
