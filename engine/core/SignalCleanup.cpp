#include "SignalCleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace kelvo {

namespace {

constexpr size_t slotCount = 512;

// Each slot holds a path written before it was published here and never changed after.
std::array<std::atomic<char*>, slotCount> temporaries{};
std::array<std::atomic<pid_t>, slotCount> children{};

// Set by the first handler; from then on released paths are never freed, since the handler
// may be reading them.
std::atomic<bool> ending{false};

// Holds in force right now (children being started, temporaries being created), which the
// handler waits for before it kills and removes.
std::atomic<int> holdsInForce{0};

// SIGABRT and SIGTRAP too: a library that cannot allocate aborts (Poppler's gmalloc) or
// breaks (GLib's g_error where g_malloc or a thread fails, under a memory limit).
constexpr int cleanedSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGABRT, SIGTRAP};

// What the process writes on standard output and ends with where a library aborts, set once
// at start; none while its size is 0.
std::array<char, 1024> abortLine{};
std::atomic<size_t> abortLineSize{0};
std::atomic<int> abortStatus{1};

bool isLibraryAbort(int signal) {
    return signal == SIGABRT || signal == SIGTRAP;
}

// Removes a temporary file, or a temporary folder and the files in it, with system calls only.
void removeTemporary(const char* path) {
    if (::unlink(path) == 0 || errno != EISDIR) {
        return;
    }
    const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        alignas(dirent64) char buffer[4096];
        ssize_t got = 0;
        while ((got = ::getdents64(folder, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                const char* name = entry->d_name;
                if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) {
                    ::unlinkat(folder, name, 0);
                }
                at += entry->d_reclen;
            }
        }
        ::close(folder);
    }
    ::rmdir(path);
}

void cleanUpAndEnd(int signal) {
    const int savedErrno = errno;
    if (ending.exchange(true)) {
        // Another thread is cleaning up; it ends the process when it is done.
        for (;;) {
            ::pause();
        }
    }
    // Holds last a few milliseconds; one that never ends is given up after 5 seconds.
    for (int waited = 0; holdsInForce.load() > 0 && waited < 5000; ++waited) {
        const timespec millisecond{0, 1000L * 1000};
        ::nanosleep(&millisecond, nullptr);
    }
    for (auto& child : children) {
        if (const pid_t pid = child.load(); pid > 0) {
            ::kill(pid, SIGKILL);
        }
    }
    for (auto& temporary : temporaries) {
        if (const char* path = temporary.load()) {
            removeTemporary(path);
        }
    }
    if (const size_t size = abortLineSize.load(); size > 0 && isLibraryAbort(signal)) {
        for (size_t done = 0; done < size;) {
            const ssize_t written = ::write(STDOUT_FILENO, abortLine.data() + done, size - done);
            if (written <= 0) {
                break;
            }
            done += static_cast<size_t>(written);
        }
        ::_exit(abortStatus.load());
    }
    // The signal is blocked while its handler runs: raised again with the default action,
    // it ends the process as soon as this handler returns.
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    ::sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signal, &defaultAction, nullptr);
    ::raise(signal);
    errno = savedErrno;
}

template <typename Value>
int claimSlot(std::array<std::atomic<Value>, slotCount>& table, Value value) {
    for (size_t slot = 0; slot < slotCount; ++slot) {
        Value expected{};
        if (table[slot].compare_exchange_strong(expected, value)) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}

}  // namespace

void installSignalCleanup() {
    struct sigaction action {};
    action.sa_handler = cleanUpAndEnd;
    ::sigemptyset(&action.sa_mask);
    for (const int signal : cleanedSignals) {
        ::sigaddset(&action.sa_mask, signal);
    }
    action.sa_flags = SA_RESTART;
    for (const int signal : cleanedSignals) {
        // A signal ignored from the start (nohup's SIGHUP) stays ignored.
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
            continue;
        }
        ::sigaction(signal, &action, nullptr);
    }
}

void endLibraryAbortsWith(std::string_view line, int status) {
    const size_t size = std::min(line.size(), abortLine.size());
    std::memcpy(abortLine.data(), line.data(), size);
    abortStatus.store(status);
    abortLineSize.store(size);
}

TemporaryOnSignal::TemporaryOnSignal(const std::filesystem::path& path) {
    const std::string& text = path.native();
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    slot_ = claimSlot(temporaries, copy);
    if (slot_ < 0) {
        delete[] copy;
    }
}

TemporaryOnSignal::~TemporaryOnSignal() {
    if (slot_ < 0) {
        return;
    }
    char* path = temporaries[static_cast<size_t>(slot_)].exchange(nullptr);
    if (!ending.load()) {
        delete[] path;
    }
}

CleanupHold::CleanupHold() {
    sigset_t blocked;
    ::sigemptyset(&blocked);
    for (const int signal : cleanedSignals) {
        ::sigaddset(&blocked, signal);
    }
    ::pthread_sigmask(SIG_BLOCK, &blocked, &threadMask_);
    ++holdsInForce;
}

CleanupHold::~CleanupHold() {
    --holdsInForce;
    ::pthread_sigmask(SIG_SETMASK, &threadMask_, nullptr);
}

bool CleanupHold::processEnding() const {
    return ending.load();
}

ChildOnSignal::ChildOnSignal(pid_t child) : slot_(claimSlot(children, child)) {}

ChildOnSignal::~ChildOnSignal() {
    if (slot_ >= 0) {
        children[static_cast<size_t>(slot_)].store(0);
    }
}

}  // namespace kelvo
