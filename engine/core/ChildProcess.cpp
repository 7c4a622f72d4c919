#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <memory>

#include "ConvertError.h"
#include "FreeWith.h"

extern char** environ;

namespace kelvo {

namespace {

using FileActions = Owned<posix_spawn_file_actions_t, posix_spawn_file_actions_destroy>;

}  // namespace

int runChildProcess(const std::filesystem::path& executable,
                    const std::vector<std::string>& arguments) {
    posix_spawn_file_actions_t storage;
    if (posix_spawn_file_actions_init(&storage) != 0) {
        throw ConvertError("I couldn't start " + executable.filename().string());
    }
    FileActions actions(&storage);
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), 2, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv;
    std::string program = executable.string();
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    pid_t child = 0;
    const int error =
        posix_spawn(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ);
    if (error == ENOENT) {
        throw ConvertError(executable.filename().string() + " is not installed");
    }
    if (error != 0) {
        throw ConvertError("I couldn't start " + executable.filename().string());
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kelvo
