/*
 * Converts a document by way of a QTextDocument: the first entry in the reader table that takes
 * the file fills the text, and the writer whose id matches turns the text into bytes or prints it
 * to a path. Both tables hold pointers to entries that the readers and writers define themselves,
 * and the order of the readers settles which of several takes a file. A conversion reads, checks
 * for cancelling and for empty text, and only then opens a pending output, which is published
 * last. Failures leave as ConvertError.
 */
#include "DocumentConverter.h"

#include "DocumentKind.h"
#include "engine/core/ConvertError.h"
#include "engine/core/FileBytes.h"
#include "engine/core/FileKind.h"
#include "engine/core/PendingOutput.h"
#include "engine/core/RunControl.h"
#include "engine/document/doc/DocReader.h"
#include "engine/document/docx/DocxReader.h"
#include "engine/document/docx/DocxWriter.h"
#include "engine/document/epub/EpubReader.h"
#include "engine/document/fodt/FlatOdtReader.h"
#include "engine/document/html/HtmlReader.h"
#include "engine/document/html/HtmlWriter.h"
#include "engine/document/io/DocumentFormat.h"
#include "engine/document/markdown/MarkdownReader.h"
#include "engine/document/markdown/MarkdownWriter.h"
#include "engine/document/model/DocumentMessages.h"
#include "engine/document/model/ResourceLimitedDocument.h"
#include "engine/document/odt/OdtReader.h"
#include "engine/document/odt/OdtWriter.h"
#include "engine/document/pdf/PdfPrinter.h"
#include "engine/document/rtf/RtfReader.h"
#include "engine/document/rtf/RtfWriter.h"
#include "engine/document/text/PlainTextReader.h"
#include "engine/document/text/PlainTextWriter.h"
#include "engine/document/webarchive/WebArchiveReader.h"

namespace kelvo {

namespace {

namespace fs = std::filesystem;

// Any other zip archive, or one that cannot be opened: no reader after it looks at a zip.
bool beginsLikeZip(DocumentSource& source) {
    return source.beginsLikeZip();
}

// Throws on every path and leaves the text alone. Whether source.zip() gives an archive picks the
// sentence: one that opened is merely of the wrong kind, one that did not is damaged.
void refuseZip(DocumentSource& source, QTextDocument&) {
    throw ConvertError(source.zip() ? "This zip archive holds no Word or OpenDocument text"
                                    : "This document is damaged: its zip container can't be read");
}

// Must stay behind the ODT, DOCX and EPUB readers in the table: placed earlier, it would refuse
// their files, which are zip archives too.
const DocumentReader otherZip = {"zip", beginsLikeZip, refuseZip};

// The first reader that takes a file reads it; those that go by the name come first.
const DocumentReader* const readers[] = {
    &MarkdownReader::reader,   &PlainTextReader::reader,
    &HtmlReader::byName,       &RtfReader::bundleReader,
    &OdtReader::reader,        &DocxReader::reader,
    &EpubReader::reader,       &otherZip,
    &DocReader::reader,        &RtfReader::reader,
    &WebArchiveReader::reader, &FlatOdtReader::reader,
    &HtmlReader::byContent,
};

// Searched by id in writerOf, so the order matters only if two entries shared an id.
const DocumentWriter* const writers[] = {
    &PlainTextWriter::writer, &DocxWriter::writer,     &RtfWriter::writer, &HtmlWriter::writer,
    &PdfPrinter::writer,      &MarkdownWriter::writer, &OdtWriter::writer,
};

constexpr double readShare = 0.5;

// An entry without a sniffs function goes by name alone and takes the file when the source's
// extension equals its name.
bool takes(const DocumentReader& reader, DocumentSource& source) {
    return reader.sniffs ? reader.sniffs(source) : source.extension() == reader.name;
}

/// The sentence for content that no reader recognises, in the words of the file's type.
std::string unknownContent(const std::string& extension) {
    // The zip formats can say "isn't a zip archive" because a file that begins like a zip was
    // already taken, at the latest by otherZip, and never gets here.
    if (extension == "docx") {
        return "This Word document is damaged: it isn't a zip archive";
    }
    if (extension == "odt") {
        return "This OpenDocument text is damaged: it isn't a zip archive";
    }
    if (extension == "doc") {
        return "This Word document is damaged: I can't find its text";
    }
    if (extension == "rtf") {
        return "This RTF document is damaged: it doesn't begin like one";
    }
    if (extension == "epub") {
        return "This EPUB book is damaged: it isn't a zip archive";
    }
    if (extension == "fodt") {
        return "This flat OpenDocument text is damaged: it isn't XML";
    }
    if (extension == "webarchive") {
        return "This web archive is damaged: it isn't a property list";
    }
    return "I can't tell what kind of document this is";
}

// Gives nullptr for an unknown id; each caller words its own refusal.
const DocumentWriter* writerOf(const std::string& optionId) {
    for (const DocumentWriter* writer : writers) {
        if (optionId == writer->id) {
            return writer;
        }
    }
    return nullptr;
}

}  // namespace

void readDocument(const fs::path& file, QTextDocument& text) {
    DocumentSource source(file, documentKind().formatOf(file));
    // The search ends at the first reader that takes the file. If that reader throws, the error
    // goes to the caller and no later reader is tried.
    for (const DocumentReader* reader : readers) {
        if (takes(*reader, source)) {
            reader->read(source, text);
            return;
        }
    }
    // Tested only after the readers, so those that go by name still receive an empty file
    // themselves; this catches the formats known by content, where nothing is left to recognise.
    if (source.bytes().empty()) {
        text.clear();
        return;
    }
    throw ConvertError(unknownContent(source.extension()));
}

void writeDocument(const QTextDocument& text, const fs::path& file, const std::string& optionId) {
    const DocumentWriter* writer = writerOf(optionId);
    // A writer may print instead of giving bytes, and its `bytes` is then null: such an id is
    // known and refused here all the same.
    if (!writer || !writer->bytes) {
        throw ConvertError::refusal(DocumentMessages::cannotWrite(optionId));
    }
    // The bytes are complete before the file is opened, so a writer that throws leaves an existing
    // file as it was.
    writeFileBytes(file, writer->bytes(text));
}

ConvertOutcome ConvertEngine::document(const std::string& optionId, const fs::path& file) {
    RunControl& control = RunControl::current();
    ResourceLimitedDocument text;
    // Made absolute first, since the parent path of a bare name such as "a.html" is empty. It is
    // set before reading so that the limit already holds while a reader fills the text.
    text.allowFilesIn(fs::absolute(file).parent_path());
    readDocument(file, text);
    text.removeMissingPictures();
    // Coarse progress: reading is about half of the work, writing the rest.
    control.throwIfCancelled();
    control.report(readShare);
    if (text.isEmpty()) {
        throw ConvertError(DocumentMessages::empty);
    }
    const DocumentWriter* writer = writerOf(optionId);
    if (!writer) {
        throw ConvertError::refusal(DocumentMessages::cannotTurnInto(optionId));
    }
    // Created after the checks above, so a cancelled, empty or refused conversion never gets as
    // far as an output.
    PendingOutput output(file, optionId);
    // A printing writer saves to the temporary path itself; the others hand over their bytes for
    // the output to write.
    if (writer->print) {
        writer->print(text, output.temporaryPath());
    } else {
        output.write(writer->bytes(text));
    }
    // Reached only when writing has succeeded, as any failure above throws past it.
    return MadeFiles{{output.publish()}};
}

}  // namespace kelvo
