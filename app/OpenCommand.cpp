#include "OpenCommand.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "OpenService.h"
#include "platform/DesktopWords.h"
#include "platform/process/CallingProgram.h"

namespace kelvo {

namespace {

// Long enough for D-Bus to start the tray application on a busy machine.
constexpr int answerMilliseconds = 30000;

// The errors of a service that D-Bus tried to start and could not.
constexpr const char* spawnErrors = "org.freedesktop.DBus.Error.Spawn.";

/// What "--open" does after its call: end with `status`, after saying `words` where there are
/// any; or, where `runHere`, become the tray application.
struct OpenNext {
    bool runHere = false;
    int status = 0;
    const char* words = nullptr;
};

constexpr OpenNext handedOver{};
constexpr OpenNext runHere{true};
constexpr OpenNext sayNoDisplay{false, 1, DesktopWords::noDisplay};
constexpr OpenNext sayAlreadyRunning{false, 1, DesktopWords::alreadyRunning};
constexpr OpenNext sayRunningCopySilent{false, 1, DesktopWords::runningCopySilent};

/// One outcome of the call and what follows it at each stage.
struct OutcomeRow {
    OpenOutcome outcome;
    OpenNext first;
    OpenNext noDisplay;
    OpenNext nameTaken;

    constexpr const OpenNext& at(OpenStage stage) const {
        switch (stage) {
            case OpenStage::first:
                return first;
            case OpenStage::noDisplay:
                return noDisplay;
            case OpenStage::nameTaken:
                break;
        }
        return nameTaken;
    }
};

// By stage: the first call, without a display, after another start took the name.
constexpr std::array<OutcomeRow, 5> outcomeRows = {{
    {OpenOutcome::delivered, handedOver, handedOver, handedOver},
    // Nobody to share with: this process runs alone.
    {OpenOutcome::noBus, runHere, sayNoDisplay, sayAlreadyRunning},
    // Nobody to take the files: this process becomes the tray application.
    {OpenOutcome::nobodyThere, runHere, sayNoDisplay, sayAlreadyRunning},
    // The owner keeps its name: this process finds it taken, tries once more and says so.
    {OpenOutcome::refused, runHere, sayNoDisplay, sayAlreadyRunning},
    // Starting a second application would find the name taken all the same.
    {OpenOutcome::noAnswer, sayRunningCopySilent, sayNoDisplay, sayAlreadyRunning},
}};

static_assert(std::all_of(outcomeRows.begin(), outcomeRows.end(),
                          [](const OutcomeRow& row) {
                              return !row.noDisplay.runHere && !row.nameTaken.runHere;
                          }),
              "only the first call may leave the files to this process");

}  // namespace

std::optional<OpenRequest> openRequestOf(const std::vector<std::string>& arguments) {
    const auto found = findOpenArguments(arguments);
    if (!found) {
        return std::nullopt;
    }
    // Paths are made absolute here, against the caller's working folder, before they travel.
    OpenedFiles opened = filesOfArguments(*found, std::filesystem::current_path());
    auto source = callingProgram(static_cast<int>(::getppid()), opened.files);
    if (!source) {
        if (const auto runner = scriptRunner(processEnvironment)) {
            source = FileManagerSource::holding(*runner, std::nullopt, opened.files);
        }
    }
    return OpenRequest{std::move(opened), std::move(source)};
}

OpenOutcome outcomeOfReply(const QDBusMessage& reply) {
    if (reply.type() == QDBusMessage::ReplyMessage) {
        return OpenOutcome::delivered;
    }
    switch (QDBusError(reply).type()) {
        case QDBusError::NoReply:
        case QDBusError::Timeout:
        case QDBusError::TimedOut:
            return OpenOutcome::noAnswer;
        case QDBusError::ServiceUnknown:
            return OpenOutcome::nobodyThere;
        case QDBusError::NoServer:
        case QDBusError::Disconnected:
            return OpenOutcome::noBus;
        default:
            return reply.errorName().startsWith(spawnErrors) ? OpenOutcome::nobodyThere
                                                             : OpenOutcome::refused;
    }
}

OpenOutcome callOpen(const OpenRequest& request) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return OpenOutcome::noBus;
    }
    QStringList paths;
    for (const std::filesystem::path& file : request.opened.files) {
        paths << QString::fromStdString(fileUriOf(file));
    }
    for (const std::string& uri : request.opened.elsewhere) {
        paths << QString::fromStdString(uri);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(InstanceBus::service, InstanceBus::path,
                                                       InstanceBus::interface, "Open");
    call << paths << QString::fromStdString(request.source ? request.source->name : std::string());
    return outcomeOfReply(bus.call(call, QDBus::Block, answerMilliseconds));
}

std::optional<int> openCommand(const OpenRequest& request, OpenStage stage,
                               const std::function<OpenOutcome(const OpenRequest&)>& call) {
    const OpenOutcome outcome = call(request);
    const auto row =
        std::find_if(outcomeRows.begin(), outcomeRows.end(),
                     [outcome](const OutcomeRow& each) { return each.outcome == outcome; });
    const OpenNext& next = row->at(stage);
    if (next.runHere) {
        return std::nullopt;
    }
    if (next.words) {
        std::fprintf(stderr, "%s.\n", next.words);
    }
    return next.status;
}

}  // namespace kelvo
