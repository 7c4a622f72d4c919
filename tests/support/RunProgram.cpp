/*
 * Starts a child program with posix_spawn, waits for it to end and gathers its two output streams
 * and its exit status in a ProgramRun. The child writes into unnamed temporary files, which are
 * read back once it has ended. runProgram does this work; the other two functions choose the
 * program and its arguments and hand over to it.
 */
#include "RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace kelvo::test {

namespace {

// Reads from the descriptor's current offset, so the caller has to rewind first. A read error ends
// the loop as the end of the file does.
std::string readAll(int descriptor) {
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(descriptor, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(count));
    }
    return text;
}

}  // namespace

ProgramRun runProgram(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::filesystem::path& workingFolder) {
    // Output goes to temporary files, so that a chatty program can never block on a pipe.
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
    if (!workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    }
    // posix_spawn wants an array of plain char pointers, so argv points into these copies and into
    // `name`. Both must stay alive and unchanged until the call returns.
    std::vector<std::string> copies = arguments;
    std::string name = program.string();
    std::vector<char*> argv{name.data()};
    for (auto& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int error = posix_spawn(&child, name.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    if (error == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // A program that exits with 3 gives 3; one ended by a signal gives -1.
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The child's descriptors share their file offset with ours, which now stands after the last
    // byte written. Without rewinding, readAll would find nothing.
    std::rewind(out);
    std::rewind(err);
    run.standardOutput = readAll(fileno(out));
    run.standardError = readAll(fileno(err));
    std::fclose(out);
    std::fclose(err);
    // Thrown only here, after both temporary files are closed. posix_spawn returns its error
    // number instead of setting errno.
    if (error != 0) {
        throw std::runtime_error("cannot start " + name + ": " + std::strerror(error));
    }
    return run;
}

ProgramRun runKelvo(const std::vector<std::string>& arguments,
                    const std::filesystem::path& workingFolder) {
    return runProgram(KELVO_CONVERT_BINARY, arguments, workingFolder);
}

std::string probeAudio(const std::filesystem::path& file) {
    // The "file:" prefix keeps ffprobe from taking a name with a colon in it for a protocol.
    return runProgram("/usr/bin/ffprobe",
                      {"-v", "error", "-select_streams", "a:0", "-show_entries",
                       "stream=codec_name,sample_rate,channels:format=format_name", "-of",
                       "default=noprint_wrappers=1", "file:" + file.string()})
        .standardOutput;
}

}  // namespace kelvo::test
