#pragma once

// Where outputs go and how their names are numbered; shared by target, uniqueFolder and the
// no-replace publishing of outputs.

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvo {

/// The folder a new output of `source` goes in: the source's folder when new entries may be
/// made there, else the user's Downloads folder (created when missing).
std::filesystem::path outputFolderFor(const std::filesystem::path& source);

/// The XDG download folder, else ~/Downloads; created when missing.
std::filesystem::path downloadsFolder();

/// True when the effective user may add entries to `folder`.
bool isWritableFolder(const std::filesystem::path& folder);

/// Candidate n of a numbered name: "name.ext" for n below 2, else "name n.ext".
/// An empty extension gives no point ("report pages 2").
std::string numberedName(std::string_view name, int n, std::string_view extension);

/// True when anything (file, folder, dangling link) exists at `path`.
bool somethingExistsAt(const std::filesystem::path& path);

namespace ConvertEngine {

/// A free path for one new output beside `source` (or in Downloads when that folder is not
/// writable): base name, suffix, " n" from the second candidate on, then "." and `extension`.
std::filesystem::path target(const std::filesystem::path& source, std::string_view extension,
                             std::string_view suffix);

/// `wished` when nothing exists there, else the first free "name n" beside it.
std::filesystem::path uniqueFolder(const std::filesystem::path& wished);

}  // namespace ConvertEngine

}  // namespace kelvo
