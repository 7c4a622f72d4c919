#pragma once

// The conversion engine's public face: classify a file, offer its choices, run one choice on
// one file, and name the outputs. The layers above the engine see the engine through this
// header alone.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/BatchWeight.h"
#include "engine/core/ChildProcess.h"
#include "engine/core/ConvertError.h"
#include "engine/core/ConvertOption.h"
#include "engine/core/ConvertOutcome.h"
#include "engine/core/FileKind.h"
#include "engine/core/Modules.h"
#include "engine/core/OutputPlace.h"
#include "engine/core/RunControl.h"
#include "engine/core/Thumbnail.h"
#include "engine/core/ThumbnailStyle.h"
#include "engine/core/Translated.h"

class QCoreApplication;

namespace kelvo {

/// What run delivers: the outcome, or the failure with the user's sentence.
using ConvertResult = std::variant<ConvertOutcome, ConvertError>;

/// The kind of a file, from the text after the last point of its name; when no kind knows it
/// (or there is none), from the content type of its first bytes.
FileKind fileKindOf(const std::filesystem::path& file);

/// One kind of input as the command line's help tells of it: the name extensions its files
/// carry and every choice it takes, its formats then its actions.
struct KindChoices {
    FileKind kind;
    std::vector<std::string> extensions;
    std::vector<ConvertOption> options;
};

namespace ConvertEngine {

/// Call first thing in main, while the process has only its one thread: settles what the
/// libraries would otherwise write into the environment later, from any thread, makes large
/// blocks of memory go back to the system when freed, and makes a terminating signal remove
/// the pending outputs before the process ends. (Once no conversion has run for two seconds,
/// the engine also gives back what its threads' heaps hold free.)
void prepareProcess();

/// Under an address-space or control-group memory limit, where Poppler, GLib and cairo end the
/// process on an allocation they cannot have, makes such an end write `line` on standard
/// output and exit with `status` once the pending outputs are removed (the test mode's one
/// "FAILED:" line). Without a limit a library's abort is a fault, and ends the process as
/// such. Call at start, after prepareProcess.
void sayOnAllocationAbort(const std::string& line, int status);

/// Switches on the removal of hour-old leftovers (temporaries of a run that was killed) from
/// every folder an output is written to; off by default, switched on by the tray application
/// and the test mode at their start.
void tidyLeftoversWhenWriting(bool on);

/// The canonical lower-case form of an extension ("JPEG" gives "jpg", "htm" gives "html").
std::string normalized(std::string_view extension);

/// The choices offered for a file: its kind's formats minus its own, then its kind's actions.
std::vector<ConvertOption> options(const std::filesystem::path& file);

/// Every kind of input, in the wheel's order of kinds.
std::vector<KindChoices> kindChoices();

/// Runs one choice on one file away from the caller's thread. `done` is called exactly once,
/// on a background thread, with the outcome or the failure. `control`, when given, hears the
/// progress and can cancel the run (which then fails with ConvertError::cancellation()).
void run(std::string optionId, std::filesystem::path file, std::function<void(ConvertResult)> done,
         std::shared_ptr<RunControl> control = nullptr);

/// The same conversion on the calling thread (any thread, a pool's or the main one), with
/// `control` (else the thread's current one) as the thread's current control meanwhile. A
/// success reports the progress 1.
ConvertResult runHere(const std::string& optionId, const std::filesystem::path& file,
                      RunControl* control = nullptr);

/// Why `file` cannot be converted at all, decided before any converter is loaded: it is
/// missing, unreadable, a folder, or of no kind the engine knows. None when the converter of
/// its kind may try it (and may still refuse it).
std::optional<ConvertError> refusalOf(const std::filesystem::path& file);

/// The Qt application object that converting `file` needs in a process of its own (the test
/// mode): a QGuiApplication for the kinds that lay out or draw text, else a QCoreApplication.
/// Loads the converters of `file`'s kind, on the calling thread; throws ConvertError when they
/// cannot be loaded.
std::unique_ptr<QCoreApplication> applicationFor(const std::filesystem::path& file, int& argc,
                                                 char** argv);

/// The weight of converting `file`, by its kind and size: a photo by the pixels its size
/// suggests, a video or a PDF as several threads and a large share of memory. Reads the
/// file's size only.
BatchWeight weightOf(const std::filesystem::path& file, unsigned cores);

/// How the wheel pictures `file`, by its kind.
ThumbnailStyle thumbnailStyle(const std::filesystem::path& file);

/// A picture of `file` for the wheel's hub, as its kind's thumbnail style says, at most
/// `pixels` on its longer side; none for a kind pictured by its icon alone, on any failure, or
/// when it is not ready by `deadline`. Read under the conversions' rules: a regular file only
/// (a link judged by its target; a FIFO or a device is never opened), its content checked by
/// the same first bytes and container lists as its converter's, nothing else ever opened, a
/// bounded number of bytes read. Blocks up to the deadline; call it away from the main thread.
std::optional<Thumbnail> thumbnail(const std::filesystem::path& file, int pixels,
                                   std::chrono::steady_clock::time_point deadline);

/// The freedesktop icon name of `file`'s kind; null for a file of no known kind.
const char* iconName(const std::filesystem::path& file);

}  // namespace ConvertEngine

}  // namespace kelvo
