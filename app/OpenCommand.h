#pragma once

// The "--open" client: hands the files to the running application over the session bus, and by
// how that went, ends or leaves the files to this process as the tray application.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "OpenArguments.h"
#include "platform/reveal/FileManagerSource.h"

namespace kelvo {

/// Files that "--open" brought, and the file manager that asked for them.
struct OpenRequest {
    OpenedFiles opened;
    std::optional<FileManagerSource> source;
};

/// The request of a command line: the files made absolute against this process's working
/// folder, and the program that ran it; none without "--open".
std::optional<OpenRequest> openRequestOf(const std::vector<std::string>& arguments);

/// How the Open call went.
enum class OpenOutcome {
    delivered,    // the running application has the files
    noBus,        // there is no session bus, or it went away
    nobodyThere,  // nobody owns the name and D-Bus could start no one (no service file, or the
                  // program it started failed)
    refused,      // the owner answered with an error
    noAnswer,     // the owner did not answer in time
};

/// How an Open call went, by the D-Bus error name of its failure ("org.freedesktop.DBus.Error.
/// ServiceUnknown"); none for an answer.
OpenOutcome outcomeOfReply(std::optional<std::string_view> errorName);

/// Calls Open on the session bus with the request's files (the URIs of files elsewhere with
/// them, for the application to say why it cannot take them) and the name of the program that
/// asked (empty when unknown). Blocks until the application, which D-Bus starts where its
/// service file is installed, has answered, 30 s at the most. Through GDBus, which the engine's
/// core links already: the client maps no library of the tray's.
OpenOutcome callOpen(const OpenRequest& request);

/// Where "--open" stands when it calls: free to become the tray application itself, without an
/// X display to show one, or after another start took the name since its first call.
enum class OpenStage { first, noDisplay, nameTaken };

/// "--open": calls Open through `call` and does what the row of its outcome says at `stage`.
/// Either it ends, having said why on standard error where the files did not go over, and
/// gives the exit status; or, at the first stage only, it gives none, and this process becomes
/// the tray application that opens the wheel for the files.
std::optional<int> openCommand(
    const OpenRequest& request, OpenStage stage,
    const std::function<OpenOutcome(const OpenRequest&)>& call = callOpen);

}  // namespace kelvo
