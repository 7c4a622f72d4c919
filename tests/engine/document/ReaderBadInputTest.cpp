// Hostile and broken files: each is refused with one sentence, in bounded time and memory.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "RichTextQueries.h"
#include "engine/document/io/ZipArchive.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

// A zip with the main text part alone, so a case built on it is refused for what that part holds.
std::string docxWith(const std::string& documentXml) {
    return zipBytes({{"word/document.xml", documentXml}});
}

// Every opening is matched by a closing, so depth is the only thing wrong: "<a>" and "</a>" at
// depth 2 give "<a><a></a></a>".
std::string nested(const std::string& open, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    for (int i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

std::string dataPrefix(const char* name, std::size_t length) {
    std::ifstream in(dataFile(name), std::ios::binary);
    std::string bytes(length, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    // Cut to what was really read: a file shorter than `length` gives all its bytes, and one that
    // can't be opened gives none.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// A web page of more blocks than a document may have paragraphs.
std::string pageOfBlocks(const std::string& tag) {
    std::string html = "<html><body>";
    // The tags are never closed, as HTML allows for paragraphs and list items, so each one starts
    // a new block.
    for (int i = 0; i < 300'000; ++i) {
        html += tag;
    }
    return html;
}

// `bytes` is a function so that the large inputs are built only when their test runs, not when the
// table is set up. `fileName` matters for its extension, which some refusals depend on, and
// `message` must match to the letter.
struct BadCase {
    const char* name;
    const char* fileName;
    std::function<std::string()> bytes;
    const char* message;
};

// Would expand to only 64 times "lol", 192 characters, so the refusal expected is for the
// declarations themselves and not for the size they reach.
const char* const entityBomb = R"(<?xml version="1.0"?>
<!DOCTYPE lolz [<!ENTITY lol "lol"><!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
<!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">]>
<w:document xmlns:w="x"><w:body><w:p><w:r><w:t>&lol3;</w:t></w:r></w:p></w:body></w:document>)";

// The oversized inputs pass their limits on purpose: the ZipBomb part is 65 MB against a limit of
// 64. Changing the wording of a refusal in the reader means changing it here too.
const BadCase badCases[] = {
    {"DocxNotAZip", "report.docx", [] { return std::string("just some words"); },
     "This Word document is damaged: it isn't a zip archive"},
    {"OdtNotAZip", "notes.odt", [] { return std::string("\x01\x02 binary"); },
     "This OpenDocument text is damaged: it isn't a zip archive"},
    {"BrokenZip", "report.docx", [] { return std::string("PK\x03\x04 then nothing useful"); },
     "This document is damaged: its zip container can't be read"},
    {"ZipWithoutDocument", "report.docx",
     [] {
         // The same bytes come again below as archive.doc and must get another sentence: a .docx
         // is expected to be a Word document, while a .doc may turn out to be some other zip.
         return zipBytes({{"readme.txt", "hello"}});
     },
     "This Word document has no text part"},
    {"ZipOfSomethingElse", "archive.doc",
     [] {
         return zipBytes({{"readme.txt", "hello"}});
     },
     "This zip archive holds no Word or OpenDocument text"},
    {"ZipBomb", "bomb.docx",
     [] { return docxWith(std::string(std::size_t{65} * 1024 * 1024, 'a')); },
     "This document is too large to open: a part of it unpacks to more than 64 MB"},
    {"EntityExpansion", "lol.docx", [] { return docxWith(entityBomb); },
     "This document holds XML declarations that I don't accept"},
    {"DeepXml", "deep.docx", [] { return docxWith(nested("<a>", "</a>", 5000)); },
     "This document is nested too deeply to read"},
    {"MalformedXml", "broken.docx", [] { return docxWith("<w:document><w:body>"); },
     "This document is damaged: its XML can't be read"},
    {"OdtWithoutContent", "notes.odt",
     [] {
         // The type entry alone names the format, so what is missing is the content part.
         return zipBytes({{"mimetype", "application/vnd.oasis.opendocument.text"}});
     },
     "This OpenDocument text has no content part"},
    {"DeepRtf", "deep.rtf", [] { return "{\\rtf1 " + nested("{", "}", 10000) + "}"; },
     "This document is nested too deeply to read"},
    {"TooManyParagraphs", "marks.rtf",
     [] {
         std::string rtf = "{\\rtf1 ";
         // Only about 1.5 MB of RTF at 5 bytes a mark, so it is the number of paragraphs that must
         // be refused here.
         for (int i = 0; i < 300'000; ++i) {
             rtf += "\\par ";
         }
         return rtf + "}";
     },
     "This document has more paragraphs than I can lay out"},
    {"TooManyHtmlParagraphs", "page.doc", [] { return pageOfBlocks("<P>"); },
     "This document has more paragraphs than I can lay out"},
    {"TooManyParagraphsInAPage", "page.html", [] { return pageOfBlocks("<li>"); },
     "This document has more paragraphs than I can lay out"},
    {"BinaryBehindMarkup", "page.doc", [] { return "<p>" + std::string(200, '\x01') + "</p>"; },
     "I couldn't read page.doc because it isn't text"},
    {"TruncatedDoc", "short.doc", [] { return dataPrefix("documents/poi_SampleDoc.doc", 6000); },
     "This Word document is damaged: its container can't be read"},
    {"CompoundFileWithoutWord", "sheet.doc",
     [] { return std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'); },
     "This Word document is damaged: its container can't be read"},
    {"WebArchiveNotAPlist", "page.webarchive", [] { return std::string("no plist here"); },
     "This web archive is damaged: it isn't a property list"},
    {"WebArchiveOtherXml", "page.webarchive",
     [] { return std::string("<?xml version=\"1.0\"?><notes>not a property list</notes>"); },
     "This web archive is damaged: it isn't a property list"},
    {"WebArchiveBrokenPlist", "page.webarchive",
     [] { return std::string("bplist00\xff\xff\xff garbage"); },
     "This web archive is damaged: it isn't a property list"},
    {"WebArchiveAsXml", "page.webarchive",
     [] {
         // A real property list in XML form, so it gets a sentence of its own, unlike the XML with
         // a `notes` root above, which is called damaged.
         return std::string(
             "<?xml version=\"1.0\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
             "\"x\">\n<plist><dict/></plist>");
     },
     "This web archive is saved as XML; I read only binary ones"},
    {"UnknownContent", "mystery.rtfd", [] { return std::string("plain words"); },
     "I can't tell what kind of document this is"},
};

// The table's tests run under the name BadInput/ReaderBadInput, so they don't clash with the plain
// tests below that share the class's name. A filter of "ReaderBadInput.*" picks only the plain
// ones.
class ReaderBadInput : public testing::TestWithParam<BadCase> {};

TEST_P(ReaderBadInput, FailsWithOneSentence) {
    const BadCase& c = GetParam();
    TempFolder folder;
    // The input is built here, inside the test, and written under the case's file name so that the
    // reader sees the intended extension.
    const std::filesystem::path file = folder.write(c.fileName, c.bytes());
    EXPECT_EQ(readFailure(file), c.message);
}

INSTANTIATE_TEST_SUITE_P(BadInput, ReaderBadInput, testing::ValuesIn(badCases),
                         [](const testing::TestParamInfo<BadCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and each must be unique, so a new case has to keep to that.
                             return std::string(info.param.name);
                         });

// An RTFD is a folder, here an empty one; the UnknownContent case covers a plain file with that
// extension.
TEST(ReaderBadInput, RtfdBundleWithoutTextIsRefused) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "empty.rtfd");
    EXPECT_EQ(readFailure(folder / "empty.rtfd"), "This RTFD bundle holds no TXT.rtf");
}

// No bytes at all is not damage: an empty .docx opens as an empty text, while one holding a few
// plain words is refused as not being a zip.
TEST(ReaderBadInput, EmptyFileGivesEmptyText) {
    TempFolder folder;
    const auto text = readRich(folder.write("empty.docx", ""));
    EXPECT_TRUE(text->isEmpty());
}

}  // namespace
}  // namespace kelvo::test
