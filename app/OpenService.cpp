#include "OpenService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QTimer>

#include "OpenArguments.h"
#include "platform/process/CallingProgram.h"

namespace kelvo {

namespace {

// A process name is at most 15 characters; anything longer is not one.
constexpr qsizetype longestCaller = 64;
// How long a second start waits for the running application to open its settings.
constexpr int showSettingsTimeoutMilliseconds = 5000;
// How long the bus may take to say which process called Open before the wheel opens with the
// caller's own word for itself: a bus kept busy by other programs never holds the wheel back
// for longer.
constexpr int callerProcessMilliseconds = 250;

}  // namespace

OpenService::OpenService(Receiver receiver) : receiver_(std::move(receiver)) {}

OpenService::Claim OpenService::claim(QDBusConnection bus) {
    if (!bus.isConnected() || !bus.interface()) {
        return Claim::noBus;
    }
    // The object first, so that a call D-Bus queued while it started us finds it.
    if (!bus.registerObject(InstanceBus::path, this, QDBusConnection::ExportScriptableSlots)) {
        return Claim::taken;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(InstanceBus::service,
                                         QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(InstanceBus::path);
        return Claim::taken;
    }
    return Claim::claimed;
}

std::optional<FileManagerSource> OpenService::sourceOf(
    const QString& caller, std::optional<uint> callerProcess,
    const std::vector<std::filesystem::path>& files) {
    std::optional<FileManagerSource> fromBus;
    if (callerProcess) {
        fromBus = callingProgram(static_cast<int>(*callerProcess), files);
    }
    if (caller.isEmpty()) {
        return fromBus;
    }
    const std::string named = caller.left(longestCaller).toStdString();
    // The caller's own word for the program, with its process id where the bus confirms it.
    if (fromBus && fromBus->name == named) {
        return fromBus;
    }
    return FileManagerSource::holding(named, std::nullopt, files);
}

void OpenService::ShowSettings() {
    QTimer::singleShot(0, this, [this] {
        if (onShowSettings) {
            onShowSettings();
        }
    });
}

bool showSettingsOfRunningCopy(const QDBusConnection& bus) {
    if (!bus.isConnected()) {
        return false;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(
        InstanceBus::service, InstanceBus::path, InstanceBus::interface, "ShowSettings");
    const QDBusMessage reply = bus.call(call, QDBus::Block, showSettingsTimeoutMilliseconds);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void OpenService::Open(const QStringList& paths, const QString& caller) {
    std::vector<std::string> arguments;
    for (const QString& path : paths) {
        arguments.push_back(path.toStdString());
    }
    // The caller's working folder is unknown here, so relative paths are dropped.
    OpenedFiles opened = filesOfArguments(arguments, {});
    // The caller has its answer at once; the bus is asked for its process without waiting, and
    // the files go on once it has said or its time is over.
    QDBusMessage ask =
        QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", "GetConnectionUnixProcessID");
    ask << message().service();
    auto* watcher =
        new QDBusPendingCallWatcher(connection().asyncCall(ask, callerProcessMilliseconds), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, opened = std::move(opened), caller](QDBusPendingCallWatcher* answered) {
                const QDBusPendingReply<uint> process = *answered;
                answered->deleteLater();
                const std::optional<uint> id =
                    process.isValid() ? std::optional<uint>(process.value()) : std::nullopt;
                receiver_(opened, sourceOf(caller, id, opened.files));
            });
}

}  // namespace kelvo
