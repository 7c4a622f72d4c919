#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace kelvo::test {

/// A private Wayland desktop for one test: sway with the headless backend and pixman rendering
/// (no GPU needed), and its XWayland. Sway refuses to run as root: a test run by root starts
/// it as the unprivileged user "nobody" and lets root onto its X server. While it lives,
/// DISPLAY names its XWayland; the processes end with it.
class SwaySession {
  public:
    /// The first of the programs these tests need, sway's own and `others`, that is not
    /// installed, or none.
    static std::optional<std::string> missingTool(std::initializer_list<const char*> others = {});

    /// A session whose sway reads `moreConfig` after its own lines (a bar, for example).
    explicit SwaySession(const std::string& moreConfig = {});
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    /// True when sway and its XWayland are up.
    bool ready() const { return ready_; }
    /// Why it is not ready.
    const std::string& problem() const { return problem_; }

    /// The environment of a client of this desktop: DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR
    /// and SWAYSOCK over this process's own.
    QProcessEnvironment environment() const;

    /// Starts a program on this desktop in the background; it ends with the session.
    QProcess& launch(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment);

    /// Starts a session bus of the test's own that starts no services (so that nothing
    /// outlives the test) and lets a monitor see every call; its address, or empty when it did
    /// not start. It ends with the session.
    QString startBus(const QProcessEnvironment& environment);

    /// Keeps a picture of the whole output (Wayland and XWayland windows, and the pointer when
    /// `withPointer`) as `name` among the renders, taken with grim; false when grim is missing
    /// or failed.
    bool screenshot(const QString& name, bool withPointer = false) const;

    /// Runs swaymsg with these arguments and waits; its standard output, or none on failure.
    std::optional<QByteArray> swaymsg(const QStringList& arguments) const;

    /// The frame of the first window whose app_id (Wayland) or class (XWayland) is `name`.
    std::optional<QRect> windowFrame(const QString& name) const;

    /// Gives the headless seat a pointer device, as a plugged-in mouse does (a virtual pointer
    /// that a helper of the tests holds while the session lives), so that the windows under
    /// the cursor get its motion and buttons; false, with the problem said, when the helper was
    /// not built or sway refused it.
    bool addPointer();

    /// Puts the seat's pointer at this point of the layout, as a real mouse would.
    bool movePointer(QPoint point) const;
    /// Presses and releases the left button (or `button`, as sway names it: "button3" is the
    /// right one) where the pointer is.
    bool click(const QString& button = "button1") const;

  private:
    QProcess& start(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment);
    bool waitForSockets();
    bool waitForXWayland();

    TempFolder runtime_;
    std::vector<std::unique_ptr<QProcess>> processes_;
    std::optional<QByteArray> previousDisplay_;
    QString waylandDisplay_;
    QString swaySocket_;
    QString display_;
    std::string problem_;
    bool ready_ = false;
};

}  // namespace kelvo::test
