#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kelvo::test {

/// A private X session for one test binary: Xvfb on a free display, openbox, and a D-Bus
/// session bus when dbus-launch is there. Everything started is stopped with the object.
class DesktopSession {
  public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    /// Empty when the X server runs; otherwise why there is none (a tool is missing, or this
    /// system cannot start one). Tests skip for this.
    const std::string& unavailable() const { return unavailable_; }
    /// Empty when the window manager took the screen too; otherwise what failed. Tests fail
    /// for this.
    const std::string& problem() const { return problem_; }
    /// The DISPLAY value, ":n".
    const std::string& display() const { return display_; }

    /// Starts a program in the session (its output discarded); returns its process id, or -1.
    pid_t start(const std::vector<std::string>& command);
    /// Stops a program started with `start`.
    void stop(pid_t process);

    /// The session of this test binary, set up by DesktopSessionTestMain.cpp before Qt starts.
    static DesktopSession*& current();
    /// Empty when this test binary's session runs; otherwise why there is none to use.
    static std::string whyNoSession();

  private:
    std::string unavailable_;
    std::string problem_;
    std::string display_;
    std::vector<pid_t> started_;
};

/// True when an executable of this name is on the PATH.
bool haveProgram(const std::string& name);

}  // namespace kelvo::test
