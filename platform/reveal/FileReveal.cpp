/*
 * Shows files in a file manager by trying the steps of a plan in order. `revealFiles` asks the
 * session bus for the names on it, builds the plan from them and hands it to `follow`, which stops
 * at the first step that works; without a bus it plans with no names. The D-Bus calls are
 * asynchronous, so `revealFiles` can return before anything is shown, and later steps may run from
 * reply callbacks in the event loop.
 */
#include "FileReveal.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <memory>

#include "RevealPlan.h"

namespace kelvo {

namespace {

constexpr const char* fileManagerInterface = "org.freedesktop.FileManager1";
constexpr const char* fileManagerPath = "/org/freedesktop/FileManager1";

QString uriOf(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.string())).toString(QUrl::FullyEncoded);
}

void openFolders(const std::vector<std::filesystem::path>& files) {
    for (const std::filesystem::path& folder : foldersOf(files)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.string())));
    }
}

bool runProgram(const std::string& program, const std::vector<std::filesystem::path>& files) {
    QStringList folders;
    for (const std::filesystem::path& folder : foldersOf(files)) {
        folders << QString::fromStdString(folder.string());
    }
    // True means only that the program started, not that it showed the folders.
    return QProcess::startDetached(QString::fromStdString(program), folders);
}

/// Calls `then` with the reply once it has come.
void whenAnswered(const QDBusPendingCall& call, std::function<void(const QDBusMessage&)> then) {
    // The application owns the watcher, which outlives this call and is deleted after the reply.
    // An error counts as a reply too, so `then` must check the message type.
    auto* watcher = new QDBusPendingCallWatcher(call, qApp);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [then = std::move(then)](QDBusPendingCallWatcher* finished) {
                         then(finished->reply());
                         finished->deleteLater();
                     });
}

// Held by shared_ptr, so that the plan and the files stay alive in a callback until its reply has
// come.
struct Attempt {
    std::vector<RevealStep> plan;
    std::vector<std::filesystem::path> files;
};

/// Takes the plan's steps from `step` on until one works.
void follow(std::shared_ptr<const Attempt> attempt, std::size_t step) {
    // Reached when the last step failed or the plan is empty; revealing then ends silently.
    if (step >= attempt->plan.size()) {
        return;
    }
    const RevealStep& next = attempt->plan[step];
    switch (next.kind) {
        case RevealStep::Kind::nothing:
            return;
        case RevealStep::Kind::openFolders:
            openFolders(attempt->files);
            return;
        case RevealStep::Kind::runProgram:
            if (!runProgram(next.target, attempt->files)) {
                // Moving leaves `attempt` empty, and `next` refers into what it held, so neither
                // may be used after this.
                follow(std::move(attempt), step + 1);
            }
            return;
        case RevealStep::Kind::showItems: {
            QStringList uris;
            for (const std::filesystem::path& file : attempt->files) {
                uris << uriOf(file);
            }
            QDBusMessage call =
                QDBusMessage::createMethodCall(QString::fromStdString(next.target), fileManagerPath,
                                               fileManagerInterface, "ShowItems");
            call << uris << QString();
            // A name that does not serve ShowItems answers with an error at once.
            whenAnswered(QDBusConnection::sessionBus().asyncCall(call),
                         [attempt, step](const QDBusMessage& reply) {
                             // An error, a timeout included, moves on to the next step; a normal
                             // reply ends the plan.
                             if (reply.type() == QDBusMessage::ErrorMessage) {
                                 follow(attempt, step + 1);
                             }
                         });
            return;
        }
    }
}

}  // namespace

void revealFiles(const std::vector<std::filesystem::path>& files,
                 const std::optional<FileManagerSource>& source) {
    if (files.empty()) {
        return;
    }
    const bool folderShown = showsFoldersOf(source, files);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        follow(std::make_shared<Attempt>(Attempt{revealPlan(source, {}, folderShown), files}), 0);
        return;
    }
    // The names on the bus say which file managers run; asked without waiting, like the rest.
    const QDBusMessage listNames = QDBusMessage::createMethodCall(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames");
    // The callback runs after this function has returned, so it holds its own copies of the
    // arguments.
    whenAnswered(bus.asyncCall(listNames), [files, source, folderShown](const QDBusMessage& reply) {
        std::vector<std::string> names;
        // A failed query leaves `names` empty, so the plan is made from the same inputs as without
        // a bus.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            for (const QString& name : reply.arguments().front().toStringList()) {
                names.push_back(name.toStdString());
            }
        }
        follow(std::make_shared<Attempt>(Attempt{revealPlan(source, names, folderShown), files}),
               0);
    });
}

}  // namespace kelvo
