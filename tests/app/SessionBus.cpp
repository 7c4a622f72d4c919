/*
 * Runs a private dbus-daemon as a child process and learns the bus's address from the daemon's
 * standard output. That address is the state the queries rest on: while it is empty they answer 0
 * and leave daemon_ alone, which is null when no dbus-daemon was found. Ownership of a name is
 * looked up over a short-lived connection, and service files are written separately, into a data
 * folder the constructor can be given.
 */
#include "SessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QStandardPaths>
#include <QUuid>
#include <fstream>

#include "tests/support/TimeScale.h"

namespace kelvo::test {

namespace {

const int startMilliseconds = scaledMilliseconds(10000);

}  // namespace

SessionBus::SessionBus(const QProcessEnvironment& environment,
                       const std::filesystem::path& dataFolder) {
    const QString program = QStandardPaths::findExecutable("dbus-daemon");
    if (program.isEmpty()) {
        return;
    }
    daemon_ = std::make_unique<QProcess>();
    QProcessEnvironment daemonEnvironment = environment;
    if (!dataFolder.empty()) {
        daemonEnvironment.insert("XDG_DATA_DIRS", QString::fromStdString(dataFolder.string()));
        daemonEnvironment.insert("XDG_DATA_HOME", QString::fromStdString(dataFolder.string()));
    }
    daemon_->setProcessEnvironment(daemonEnvironment);
    daemon_->setProcessChannelMode(QProcess::SeparateChannels);
    // With --nofork the daemon stays the process started here, so its process id and the
    // destructor's terminate() are the daemon's own.
    daemon_->start(program, {"--session", "--nofork", "--print-address=1"});
    if (!daemon_->waitForStarted(startMilliseconds)) {
        return;
    }
    QByteArray line;
    // The address may arrive in pieces, so reading goes on to the newline. A wait that times out,
    // or a daemon that exits, ends the loop too.
    while (!line.contains('\n') && daemon_->waitForReadyRead(startMilliseconds)) {
        line += daemon_->readAllStandardOutput();
    }
    address_ = QString::fromUtf8(line).trimmed();
}

SessionBus::~SessionBus() {
    if (daemon_ && daemon_->state() != QProcess::NotRunning) {
        daemon_->terminate();
        daemon_->waitForFinished(scaledMilliseconds(2000));
    }
}

int SessionBus::daemonProcess() const {
    return address_.isEmpty() ? 0 : static_cast<int>(daemon_->processId());
}

int SessionBus::ownerProcess(const QString& name) const {
    if (address_.isEmpty()) {
        return 0;
    }
    // A connection of its own for each look, so that none outlives the daemon.
    const QString connectionName = QUuid::createUuid().toString();
    int owner = 0;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address_, connectionName);
        if (bus.isConnected() && bus.interface()->isServiceRegistered(name).value()) {
            owner = static_cast<int>(bus.interface()->servicePid(name).value());
        }
    }
    // The block above has dropped its handle by now; Qt keeps a connection open while a
    // QDBusConnection still refers to it.
    QDBusConnection::disconnectFromBus(connectionName);
    return owner;
}

void SessionBus::writeService(const std::filesystem::path& dataFolder, const QString& name,
                              const std::filesystem::path& program) {
    const std::filesystem::path folder = dataFolder / "dbus-1" / "services";
    std::filesystem::create_directories(folder);
    std::ofstream((folder / (name.toStdString() + ".service")).string())
        << "[D-BUS Service]\nName=" << name.toStdString() << "\nExec=" << program.string() << "\n";
}

}  // namespace kelvo::test
