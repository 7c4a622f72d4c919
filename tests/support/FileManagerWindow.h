#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DesktopSession.h"
#include "Waits.h"

namespace kelvo::test {

/// A pcmanfm window on a folder, in the test's X session, driven with xdotool. Closed with the
/// object.
class FileManagerWindow {
  public:
    FileManagerWindow(DesktopSession& session, const std::filesystem::path& folder);
    ~FileManagerWindow();
    FileManagerWindow(const FileManagerWindow&) = delete;
    FileManagerWindow& operator=(const FileManagerWindow&) = delete;

    /// Empty when pcmanfm and xdotool are installed; otherwise which is missing. Tests skip
    /// for this.
    const std::string& unavailable() const { return unavailable_; }
    /// Empty when the window is up; otherwise what went wrong. Tests fail for this.
    const std::string& problem() const { return problem_; }
    /// The X window id, as xdotool prints it.
    const std::string& window() const { return window_; }

    /// Brings the window to the front and selects everything in it.
    void selectAll();

  private:
    DesktopSession& session_;
    pid_t process_ = -1;
    std::string window_;
    std::string unavailable_;
    std::string problem_;
};

/// Runs xdotool with these arguments and returns what it printed, trimmed.
std::string xdotool(const std::vector<std::string>& arguments);

}  // namespace kelvo::test
