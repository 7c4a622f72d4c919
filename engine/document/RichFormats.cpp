/*
 * Opens a rich-text file whose real format may differ from its extension, and hands out the DOCX
 * and RTF writers' bytes for the way back. Reading goes from the path to its bytes in memory, then
 * to the first reader that recognises how those bytes begin; a zip container needs a second look
 * inside to tell OpenDocument from Word. The extension serves only as a fallback for zips and to
 * word the error when nothing matches. Failures found here are thrown as ConvertError.
 */
#include "RichFormats.h"

#include <fstream>

#include "engine/core/ConvertError.h"
#include "engine/core/FileKind.h"
#include "engine/document/doc/DocReader.h"
#include "engine/document/docx/DocxReader.h"
#include "engine/document/docx/DocxWriter.h"
#include "engine/document/html/HtmlReader.h"
#include "engine/document/io/ZipArchive.h"
#include "engine/document/model/RichLimits.h"
#include "engine/document/odt/OdtReader.h"
#include "engine/document/rtf/RtfReader.h"
#include "engine/document/rtf/RtfWriter.h"
#include "engine/document/webarchive/WebArchiveReader.h"

namespace kelvo {

namespace {

namespace fs = std::filesystem;

std::string fileBytes(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        throw ConvertError::fromSystem(error);
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > RichLimits::maxPartBytes) {
        throw ConvertError("This document is too large to open: it holds more than 64 MB");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ConvertError("I couldn't open " + file.filename().string());
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cut to what was really read, so a file that shrank after file_size leaves no trailing zeros
    // for the readers.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool startsWith(std::string_view bytes, std::string_view prefix) {
    // substr stops at the end of the text, so content shorter than the prefix simply compares
    // unequal.
    return bytes.substr(0, prefix.size()) == prefix;
}

void readZip(std::string bytes, const std::string& extension, QTextDocument& text) {
    const std::optional<ZipArchive> archive = ZipArchive::open(std::move(bytes));
    if (!archive) {
        throw ConvertError("This document is damaged: its zip container can't be read");
    }
    // OpenDocument is tested first because the next branch also takes a file by its name: an ODT
    // renamed to .docx must not reach DocxReader.
    if (OdtReader::isOdt(*archive)) {
        OdtReader::read(*archive, text);
    } else if (DocxReader::isDocx(*archive) || extension == ".docx") {
        DocxReader::read(*archive, text);
    } else {
        throw ConvertError("This zip archive holds no Word or OpenDocument text");
    }
}

/// The sentence for content that no reader recognises, in the words of the file's type.
std::string unknownContent(const std::string& extension) {
    // A file that begins as a zip goes to readZip instead, so for .docx and .odt arriving here the
    // missing zip signature is itself the damage.
    if (extension == ".docx") {
        return "This Word document is damaged: it isn't a zip archive";
    }
    if (extension == ".odt") {
        return "This OpenDocument text is damaged: it isn't a zip archive";
    }
    if (extension == ".doc") {
        return "This Word document is damaged: I can't find its text";
    }
    if (extension == ".rtf") {
        return "This RTF document is damaged: it doesn't begin like one";
    }
    if (extension == ".webarchive") {
        return "This web archive is damaged: it isn't a property list";
    }
    return "I can't tell what kind of document this is";
}

}  // namespace

void RichFormats::read(const fs::path& file, QTextDocument& text) {
    // With its point, as the messages and the zip readers compare it.
    const std::string extension = "." + kelvo::lowerExtension(file);
    std::error_code error;
    // A path that doesn't exist is no directory either; it goes on to fileBytes, where file_size
    // reports the system's error.
    if (fs::is_directory(file, error)) {
        // An RTFD bundle: its text is TXT.rtf; attachments are left aside.
        const fs::path inner = file / "TXT.rtf";
        if (!fs::is_regular_file(inner, error)) {
            throw ConvertError("This RTFD bundle holds no TXT.rtf");
        }
        RtfReader::read(fileBytes(inner), text);
        return;
    }
    std::string bytes = fileBytes(file);
    // An empty file has no signature to recognise; it opens as an empty document whatever its
    // extension.
    if (bytes.empty()) {
        text.clear();
        return;
    }
    // The order matters: the first match wins, and HTML is tried only after the other formats have
    // declined.
    if (startsWith(bytes, "PK\x03\x04")) {
        readZip(std::move(bytes), extension, text);
    } else if (DocReader::looksLikeCompoundFile(bytes)) {
        DocReader::read(bytes, text);
    } else if (RtfReader::looksLikeRtf(bytes)) {
        RtfReader::read(bytes, text);
    } else if (WebArchiveReader::looksLikePropertyList(bytes)) {
        WebArchiveReader::read(bytes, text);
    } else if (HtmlReader::looksLikeHtml(bytes)) {
        HtmlReader::read(bytes, file.filename().string(), text);
    } else {
        throw ConvertError(unknownContent(extension));
    }
}

std::string RichFormats::docxBytes(const QTextDocument& text) {
    return DocxWriter::bytes(text);
}

std::string RichFormats::rtfBytes(const QTextDocument& text) {
    return RtfWriter::bytes(text);
}

}  // namespace kelvo
