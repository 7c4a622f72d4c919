#pragma once

// The conversion engine's public face: classify a file, offer its choices, run one choice on
// one file, and name the outputs.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/ConvertError.h"
#include "core/ConvertOption.h"
#include "core/ConvertOutcome.h"
#include "core/FileKind.h"
#include "core/RunControl.h"

namespace kelvo {

/// What run delivers: the outcome, or the failure with the user's sentence.
using ConvertResult = std::variant<ConvertOutcome, ConvertError>;

/// Image types the image writer can produce.
enum class ImageType { png, jpeg, heic, tiff, gif, bmp };

namespace ConvertEngine {

/// The canonical lower-case form of an extension ("JPEG" gives "jpg", "htm" gives "html").
std::string normalized(std::string_view extension);

/// The choices offered for a file: its kind's formats minus its own, then its kind's actions.
std::vector<ConvertOption> options(const std::filesystem::path& file);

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

/// A free path for one new output beside `source` (or in Downloads when that folder is not
/// writable): base name, suffix, " n" from the second candidate on, then "." and `extension`.
std::filesystem::path target(const std::filesystem::path& source, std::string_view extension,
                             std::string_view suffix);

/// `wished` when nothing exists there, else the first free "name n" beside it.
std::filesystem::path uniqueFolder(const std::filesystem::path& wished);

/// The image type of a normalized extension; none for anything else (also "jpeg", "JPG").
std::optional<ImageType> utType(std::string_view extension);

}  // namespace ConvertEngine

}  // namespace kelvo
