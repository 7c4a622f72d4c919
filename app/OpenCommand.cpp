// GLib's headers come first: they name a field "signals", which Qt defines as a keyword.
#include <gio/gio.h>

#include "OpenCommand.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "InstanceBus.h"
#include "engine/core/FreeWith.h"
#include "platform/DesktopWords.h"
#include "platform/process/CallingProgram.h"

namespace kelvo {

namespace {

// Long enough for D-Bus to start the tray application on a busy machine.
constexpr int answerMilliseconds = 30000;

// The errors of a service that D-Bus tried to start and could not.
constexpr std::string_view spawnErrors = "org.freedesktop.DBus.Error.Spawn.";

// D-Bus errors by what they tell of the call.
constexpr std::array<std::pair<std::string_view, OpenOutcome>, 6> errorOutcomes = {{
    {"org.freedesktop.DBus.Error.NoReply", OpenOutcome::noAnswer},
    {"org.freedesktop.DBus.Error.Timeout", OpenOutcome::noAnswer},
    {"org.freedesktop.DBus.Error.TimedOut", OpenOutcome::noAnswer},
    {"org.freedesktop.DBus.Error.ServiceUnknown", OpenOutcome::nobodyThere},
    {"org.freedesktop.DBus.Error.NoServer", OpenOutcome::noBus},
    {"org.freedesktop.DBus.Error.Disconnected", OpenOutcome::noBus},
}};

using OwnedError = Owned<GError, g_error_free>;
using OwnedBus = Owned<GDBusConnection, g_object_unref>;
using OwnedVariant = Owned<GVariant, g_variant_unref>;
using OwnedText = Owned<gchar, g_free>;

/// How the call went, by its GError: a D-Bus error by its name; the connection's own time
/// limit and a bus that closed by their codes.
OpenOutcome outcomeOfError(const GError& error) {
    if (g_error_matches(&error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT)) {
        return OpenOutcome::noAnswer;
    }
    if (g_error_matches(&error, G_IO_ERROR, G_IO_ERROR_CLOSED)) {
        return OpenOutcome::noBus;
    }
    const OwnedText name(g_dbus_error_get_remote_error(&error));
    return outcomeOfReply(name ? std::string_view(name.get()) : std::string_view());
}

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

OpenOutcome outcomeOfReply(std::optional<std::string_view> errorName) {
    if (!errorName) {
        return OpenOutcome::delivered;
    }
    for (const auto& [name, outcome] : errorOutcomes) {
        if (*errorName == name) {
            return outcome;
        }
    }
    return errorName->starts_with(spawnErrors) ? OpenOutcome::nobodyThere : OpenOutcome::refused;
}

OpenOutcome callOpen(const OpenRequest& request) {
    GError* failure = nullptr;
    const OwnedBus bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &failure));
    const OwnedError busError(failure);
    if (!bus) {
        return OpenOutcome::noBus;
    }
    GVariantBuilder paths;
    g_variant_builder_init(&paths, G_VARIANT_TYPE("as"));
    for (const std::filesystem::path& file : request.opened.files) {
        g_variant_builder_add(&paths, "s", fileUriOf(file).c_str());
    }
    for (const std::string& uri : request.opened.elsewhere) {
        g_variant_builder_add(&paths, "s", uri.c_str());
    }
    const std::string caller = request.source ? request.source->name : std::string();
    failure = nullptr;
    // The arguments are floating: the call takes them. D-Bus may start the application.
    const OwnedVariant reply(g_dbus_connection_call_sync(
        bus.get(), InstanceBus::service, InstanceBus::path, InstanceBus::interface, "Open",
        g_variant_new("(ass)", &paths, caller.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE,
        answerMilliseconds, nullptr, &failure));
    const OwnedError callError(failure);
    if (reply) {
        return OpenOutcome::delivered;
    }
    return callError ? outcomeOfError(*callError) : OpenOutcome::refused;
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
