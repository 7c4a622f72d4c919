#pragma once

// One running application: the tray application owns a name on the user's session bus and
// serves Open there, to which "--open" hands its files (D-Bus starts the application when
// nobody owns the name).

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "InstanceBus.h"
#include "OpenArguments.h"
#include "platform/reveal/FileManagerSource.h"

namespace kelvo {

/// The service object: its one method takes paths and the caller's name, never a command.
class OpenService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kelvo.Convert")
  public:
    /// Gets the files of each Open, on the main thread, after the caller has had its answer;
    /// at most a quarter of a second later, however busy the bus.
    using Receiver =
        std::function<void(OpenedFiles opened, std::optional<FileManagerSource> source)>;
    explicit OpenService(Receiver receiver);

    /// What ShowSettings runs, on the main thread after the caller has had its answer.
    std::function<void()> onShowSettings;

    enum class Claim { claimed, taken, noBus };
    /// Serves the object and takes the name on `bus` (the session bus unless a test has its own);
    /// `taken` when another process owns the name.
    Claim claim(QDBusConnection bus = QDBusConnection::sessionBus());

  public slots:
    /// Opens the wheel for `paths` (absolute paths or file URIs; other URIs are files elsewhere,
    /// and relative paths are dropped). `caller` names the file manager that asked, as
    /// /proc/PID/comm does; empty when unknown.
    Q_SCRIPTABLE void Open(const QStringList& paths, const QString& caller);
    /// Opens the settings window: what a second start of the program asks for.
    Q_SCRIPTABLE void ShowSettings();

  private:
    /// The program that asked: the one the bus names by its process id, or the caller's own
    /// word where the bus named none or another.
    static std::optional<FileManagerSource> sourceOf(
        const QString& caller, std::optional<uint> callerProcess,
        const std::vector<std::filesystem::path>& files);

    Receiver receiver_;
};

/// Asks the running application on `bus` to open its settings window; true once it answered
/// within a few seconds.
bool showSettingsOfRunningCopy(const QDBusConnection& bus = QDBusConnection::sessionBus());

}  // namespace kelvo
