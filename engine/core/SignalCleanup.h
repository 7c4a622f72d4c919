#pragma once

// What a terminating signal (SIGTERM, SIGINT, SIGHUP, or SIGABRT and SIGTRAP from a library
// that aborts) undoes before the process ends: the pending outputs' temporaries are removed
// and the child processes still writing them are killed. The signal handler only reads a fixed
// table filled beforehand, so it allocates nothing and calls only async-signal-safe functions.

#include <signal.h>
#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace kelvo {

/// Installs the handler for SIGTERM, SIGINT, SIGHUP, SIGABRT and SIGTRAP: it cleans up once,
/// then raises the signal again with its default action, so that the process ends as the
/// signal meant. Signals that were ignored when the process started are left ignored.
void installSignalCleanup();

/// From now on a library's abort (SIGABRT, SIGTRAP) ends the process, once cleaned up, by
/// writing `line` (at most 1024 bytes) on standard output and exiting with `status`.
void endLibraryAbortsWith(std::string_view line, int status);

/// A temporary file or folder to remove should a signal end the process, for as long as this
/// object lives. When the table is full (hundreds of conversions at once) the path is only
/// left out of the signal cleanup; the owner still removes it as usual.
class TemporaryOnSignal {
  public:
    explicit TemporaryOnSignal(const std::filesystem::path& path);
    TemporaryOnSignal(const TemporaryOnSignal&) = delete;
    TemporaryOnSignal& operator=(const TemporaryOnSignal&) = delete;
    ~TemporaryOnSignal();

  private:
    int slot_;
};

/// While this object lives, terminating signals wait in this thread and the signal cleanup
/// waits for this object to go, so that what the thread registers meanwhile (a temporary just
/// created, a child just started) is never missed while the process ends.
class CleanupHold {
  public:
    CleanupHold();
    CleanupHold(const CleanupHold&) = delete;
    CleanupHold& operator=(const CleanupHold&) = delete;
    ~CleanupHold();

    /// Whether a signal is already ending the process: start nothing then.
    bool processEnding() const;

  protected:
    sigset_t threadMask_{};
};

/// Starting a child process that a terminating signal is to kill: a hold for the start.
/// Register the started child with a ChildOnSignal before this object goes.
class ChildStart : public CleanupHold {
  public:
    /// The signal mask the child is to start with: this thread's own before this object.
    const sigset_t& childMask() const { return threadMask_; }
};

/// A child process to kill should a signal end the process, for as long as this object lives.
class ChildOnSignal {
  public:
    explicit ChildOnSignal(pid_t child);
    ChildOnSignal(const ChildOnSignal&) = delete;
    ChildOnSignal& operator=(const ChildOnSignal&) = delete;
    ~ChildOnSignal();

  private:
    int slot_;
};

}  // namespace kelvo
