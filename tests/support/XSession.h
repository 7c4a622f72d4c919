#pragma once

#include <QProcess>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelvo::test {

/// A private X display for one test: Xvfb, and where asked a window manager (openbox) and a
/// tray host (trayer). While it lives, DISPLAY names it; the processes end with it.
/// What runs on the display besides the X server.
struct XSessionParts {
    bool windowManager = false;
    bool trayHost = false;
};

class XSession {
  public:
    using Parts = XSessionParts;

    /// The first of these programs that is not installed, or none.
    static std::optional<std::string> missingTool(const std::vector<std::string>& tools);

    explicit XSession(Parts parts = {});
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    /// True when the display is up (and the parts asked for have started).
    bool ready() const { return ready_; }
    /// Why it is not ready.
    const std::string& problem() const { return problem_; }
    /// ":N".
    const std::string& display() const { return display_; }

    /// Starts a program on this display in the background; it ends with the session.
    QProcess& launch(
        const std::string& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    /// Runs xdotool with these arguments and waits; true when it succeeded.
    bool xdotool(const QStringList& arguments) const;

    /// Saves the whole screen as a PNG file.
    bool screenshot(const std::filesystem::path& file) const;

  private:
    bool waitForWindowManager();
    std::vector<std::unique_ptr<QProcess>> processes_;
    std::optional<QByteArray> previousDisplay_;
    std::string display_;
    std::string problem_;
    bool ready_ = false;
};

/// Sends key events through XTest on DISPLAY, in order: "+Control_L" presses, "-Control_L"
/// releases (keysym names). False when a name is unknown or the display cannot be reached.
bool fakeKeys(const std::vector<std::string>& keys);

/// The CLIPBOARD's text on DISPLAY (as UTF-8), or none when nobody offers it within a moment.
std::optional<std::string> clipboardText();

}  // namespace kelvo::test
