#pragma once

// What a kind of input is, as one row that the kind's own folder defines: the names its files
// carry, the choices it offers, what converting one takes of the machine, how the wheel shows
// it and the module that converts it. The rows are part of the core, so that choosing a kind
// and refusing a file open no converter; the converters are in the kind's module.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BatchWeight.h"
#include "ConvertOption.h"
#include "FileKind.h"
#include "ThumbnailStyle.h"

namespace kelvo {

struct KindEntry {
    FileKind kind;
    /// Lower-case name extensions, without the point.
    std::vector<std::string_view> extensions;
    /// Other spellings of an extension and the one they stand for ("jpeg", "jpg").
    std::vector<std::pair<std::string_view, std::string_view>> synonyms;
    /// MIME types (as GLib's content sniffing names them) of files of this kind, each with the
    /// extension of its format; they decide for a file whose name has no extension we know.
    std::vector<std::pair<std::string_view, std::string_view>> contentTypes;
    /// Extensions of files of this kind that are folders (bundles), not plain files.
    std::vector<std::string_view> bundles;
    /// Output formats, as the wheel offers them: the ids of ring 0.
    std::vector<std::string> formats;
    /// Actions of ring 1.
    std::vector<ConvertOption> actions;
    /// What converting `file` takes of a machine with `cores` cores; reads its size only.
    BatchWeight (*weight)(const std::filesystem::path& file, unsigned cores);
    ThumbnailStyle thumbnail;
    /// The freedesktop icon name of the kind ("image-x-generic").
    const char* iconName;
    /// The module of the kind's converters (KindModule.h), by its name ("image").
    const char* module;
    /// The output formats `file` itself is offered, for a kind where they depend on more than
    /// the kind (an animated GIF also becomes a movie); null where `formats` serve every file.
    std::vector<std::string> (*formatsFor)(const std::filesystem::path& file) = nullptr;

    /// `extension` (lower case) as this kind spells it canonically.
    std::string_view canonical(std::string_view extension) const {
        for (const auto& [other, canonical] : synonyms) {
            if (other == extension) {
                return canonical;
            }
        }
        return extension;
    }

    /// Whether `extension` (lower case) names a file of this kind.
    bool lists(std::string_view extension) const;

    /// The extension of the format of `mimeType` when this kind reads it; empty otherwise.
    std::string_view extensionOfContent(std::string_view mimeType) const;

    /// The format `file` holds, as this kind spells it canonically: its name's extension when
    /// this kind lists it, else the one its content type gives; empty when neither says.
    std::string formatOf(const std::filesystem::path& file) const;
};

}  // namespace kelvo
