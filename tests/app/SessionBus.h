#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <filesystem>
#include <memory>

namespace kelvo::test {

/// A D-Bus session bus of one test's own (dbus-daemon --session), so that the application's
/// name on it meets no other test's. It ends with the object.
class SessionBus {
  public:
    /// `environment` is what the daemon passes to the programs it activates; with `dataFolder`
    /// (its XDG_DATA_DIRS), it activates the services in `dataFolder`/dbus-1/services.
    explicit SessionBus(const QProcessEnvironment& environment,
                        const std::filesystem::path& dataFolder = {});
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    /// The bus's address; empty when dbus-daemon is missing or did not start.
    const QString& address() const { return address_; }

    /// True while someone owns `name` on this bus.
    bool owned(const QString& name) const { return ownerProcess(name) > 0; }
    /// The process id of `name`'s owner; 0 when nobody owns it.
    int ownerProcess(const QString& name) const;

    /// The daemon's process id (to stop it for a while, as a bus that other programs keep
    /// busy); 0 when it did not start.
    int daemonProcess() const;

    /// Writes `dataFolder`/dbus-1/services/NAME.service whose Exec runs `program`.
    static void writeService(const std::filesystem::path& dataFolder, const QString& name,
                             const std::filesystem::path& program);

  private:
    std::unique_ptr<QProcess> daemon_;
    QString address_;
};

/// An address where no bus answers, for a session without one.
inline constexpr const char* noBusAddress = "unix:path=/nonexistent/kelvo-no-bus";

}  // namespace kelvo::test
