/*
 * Runs a program with posix_spawn and blocks the calling thread until it has ended. The streams,
 * arguments and attributes are prepared first; then the child is started and registered for the
 * signal handler within one ChildStart scope, waited for, unregistered and finally reaped. That
 * order matters, because the registration must end before the process id is released.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "ConvertError.h"
#include "FreeWith.h"
#include "SignalCleanup.h"

extern char** environ;

namespace kelvo {

namespace {

using FileActions = Owned<posix_spawn_file_actions_t, posix_spawn_file_actions_destroy>;
using SpawnAttributes = Owned<posix_spawnattr_t, posix_spawnattr_destroy>;

}  // namespace

int runChildProcess(const std::filesystem::path& executable,
                    const std::vector<std::string>& arguments) {
    posix_spawn_file_actions_t storage;
    if (posix_spawn_file_actions_init(&storage) != 0) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't start %1"),
                           {executable.filename().string()});
    }
    // Takes over only after a successful init, so that destroy never meets an uninitialised
    // object. The storage is declared first and therefore outlives its owner.
    FileActions actions(&storage);
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), 2, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv;
    std::string program = executable.string();
    argv.push_back(program.data());
    // posix_spawn wants pointers to mutable characters, hence the copies. They must not be changed
    // or resized once argv points into them.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawnattr_t attributeStorage;
    if (posix_spawnattr_init(&attributeStorage) != 0) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't start %1"),
                           {executable.filename().string()});
    }
    SpawnAttributes attributes(&attributeStorage);

    pid_t child = 0;
    std::optional<ChildOnSignal> killedOnSignal;
    int error = 0;
    {
        const ChildStart start;
        // Nothing has been started yet; the caller gets the same -1 as for a child killed by a
        // signal.
        if (start.processEnding()) {
            return -1;
        }
        posix_spawnattr_setsigmask(attributes.get(), &start.childMask());
        // Without this flag the mask set above would be ignored and the child would inherit the
        // calling thread's.
        posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSIGMASK);
        error = posix_spawn(&child, program.c_str(), actions.get(), attributes.get(), argv.data(),
                            environ);
        if (error == 0) {
            killedOnSignal.emplace(child);
        }
    }
    // posix_spawn returns its error instead of setting errno, and it does not search PATH, so this
    // is about the path as given.
    if (error == ENOENT) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "%1 is not installed"),
                           {executable.filename().string()});
    }
    if (error != 0) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't start %1"),
                           {executable.filename().string()});
    }
    // The child stays registered until it has ended but is not yet reaped: as a zombie its id
    // cannot be reused, so the signal handler never kills another process.
    siginfo_t ended{};
    // WNOWAIT leaves the ended child waitable, so waitpid below can still collect its status. A
    // failure other than EINTR leaves the verdict to that call.
    while (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT) < 0) {
        if (errno != EINTR) {
            break;
        }
    }
    killedOnSignal.reset();
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    // An exit with 3 gives 3; a child ended by SIGKILL has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kelvo
