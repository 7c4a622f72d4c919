/*
 * Reads a one-file OpenDocument text by building the equivalent zip package in memory and handing
 * it to the OpenDocument reader. FlatCopy streams the XML from a reader to a writer, lifting
 * embedded base64 pictures out into parts of their own and leaving links in their place. The
 * copied XML is then stored under the content, styles and meta names beside those pictures.
 * Detection looks only for telltale text near the start of the file; the root element itself is
 * checked during the copy.
 */
#include "FlatOdtReader.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/core/ConvertError.h"
#include "engine/document/io/ZipArchive.h"
#include "engine/document/model/RichLimits.h"
#include "engine/document/odt/OdtReader.h"

namespace kelvo {

namespace {

constexpr std::string_view textType = "application/vnd.oasis.opendocument.text";
/// How far into the file the root element and its type must show.
constexpr std::size_t headBytes = 4096;

const char* const malformed = "This flat OpenDocument text is damaged: its XML is malformed";

/// The extension a picture's first bytes call for, empty when they say nothing known.
QString pictureExtension(const QByteArray& bytes) {
    static const std::pair<const char*, const char*> signatures[] = {
        {"\x89PNG", ".png"}, {"\xFF\xD8\xFF", ".jpg"}, {"GIF8", ".gif"}, {"BM", ".bmp"}};
    for (const auto& [signature, extension] : signatures) {
        if (bytes.startsWith(signature)) {
            return QString::fromLatin1(extension);
        }
    }
    // A picture of an unknown kind is still stored; its part name just gets no extension.
    return {};
}

/// Copies the flat XML, moving each picture's office:binary-data into a part of its own that
/// its draw:image names, as a package stores it.
class FlatCopy {
  public:
    // fromRawData() copies nothing, so the caller's bytes must stay alive and unchanged until
    // run() has returned.
    explicit FlatCopy(std::string_view bytes)
        : in_(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))),
          out_(&xml_) {}

    void run() {
        bool rootSeen = false;
        while (!in_.atEnd()) {
            switch (in_.readNext()) {
                case QXmlStreamReader::DTD:
                    // Declarations could define entities that expand without bound.
                    throw ConvertError(malformed);
                case QXmlStreamReader::StartDocument:
                    out_.writeStartDocument(QStringLiteral("1.0"), true);
                    break;
                case QXmlStreamReader::StartElement:
                    if (!rootSeen) {
                        rootSeen = true;
                        // The name is compared with its prefix as written. The type is matched by
                        // its beginning, so one that goes on after it, such as "-template", passes
                        // too.
                        if (in_.qualifiedName() != u"office:document" ||
                            !in_.attributes()
                                 .value(QStringLiteral("office:mimetype"))
                                 .startsWith(QLatin1String(
                                     textType.data(), static_cast<qsizetype>(textType.size())))) {
                            throw ConvertError(
                                "This flat OpenDocument text is damaged: it isn't an "
                                "OpenDocument text");
                        }
                    }
                    start();
                    break;
                case QXmlStreamReader::EndElement:
                    end();
                    break;
                case QXmlStreamReader::Characters:
                    characters();
                    break;
                default:
                    break;  // comments and processing instructions carry no text
            }
        }
        // atEnd() is also true after a parse error, so leaving the loop does not by itself mean
        // the document was complete.
        if (in_.hasError() || !rootSeen) {
            throw ConvertError(malformed);
        }
        out_.writeEndDocument();
    }

    // Empties the object, hence callable only on an rvalue; run() has to finish first.
    QByteArray xml() && { return std::move(xml_); }
    std::vector<std::pair<std::string, std::string>>& pictures() { return pictures_; }

  private:
    void start() {
        // Every start adds a level, that of lifted picture data included, and both ways through
        // end() take one off.
        if (++depth_ > RichLimits::maxNesting) {
            throw ConvertError(
                QT_TRANSLATE_NOOP("Kelvo", "This document is nested too deeply to read"));
        }
        const QStringView name = in_.qualifiedName();
        // A draw:image without a link at depth 5 sets imageDepth_ to 5; its data element is at
        // depth 6, and 6 - 1 matches. Data found anywhere else is copied like other elements.
        if (name == u"office:binary-data" && imageDepth_ == depth_ - 1) {
            inData_ = true;
            data_.clear();
            return;
        }
        out_.writeStartElement(name.toString());
        // Names go to the writer as plain strings with their prefixes, and the reader lists
        // namespace declarations apart from the attributes. Without this loop the copy would use
        // prefixes it never declares.
        for (const QXmlStreamNamespaceDeclaration& declaration : in_.namespaceDeclarations()) {
            out_.writeAttribute(declaration.prefix().isEmpty()
                                    ? QStringLiteral("xmlns")
                                    : QStringLiteral("xmlns:") + declaration.prefix().toString(),
                                declaration.namespaceUri().toString());
        }
        for (const QXmlStreamAttribute& attribute : in_.attributes()) {
            out_.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        }
        // The start tag stays open (no text is written into the picture) until its data has
        // been seen, so that the part's name can still be added to it.
        imageDepth_ =
            name == u"draw:image" && !in_.attributes().hasAttribute(QStringLiteral("xlink:href"))
                ? depth_
                : 0;
    }

    void end() {
        if (inData_) {
            inData_ = false;
            // fromBase64() skips characters outside its alphabet, so line breaks within the data
            // do no harm.
            const QByteArray picture = QByteArray::fromBase64(data_);
            // Numbered from 1 by the pictures gathered so far, which keeps the names distinct: a
            // PNG that comes first is "Pictures/embedded-1.png".
            const QString part = QStringLiteral("Pictures/embedded-%1%2")
                                     .arg(pictures_.size() + 1)
                                     .arg(pictureExtension(picture));
            // This lands on the draw:image, whose start tag is still open because the data element
            // was never written. For the same reason this branch returns without writing an end
            // tag.
            out_.writeAttribute(QStringLiteral("xlink:href"), part);
            pictures_.emplace_back(part.toStdString(), picture.toStdString());
            imageDepth_ = 0;
            --depth_;
            return;
        }
        if (imageDepth_ == depth_) {
            imageDepth_ = 0;
        }
        out_.writeEndElement();
        --depth_;
    }

    void characters() {
        if (inData_) {
            // The reader may deliver one run of text in several pieces, so they are gathered here
            // and decoded together at the end tag.
            data_ += in_.text().toLatin1();
        } else if (imageDepth_ != depth_) {
            // The reader has already resolved escaped characters; the writer escapes them again.
            out_.writeCharacters(in_.text().toString());
        }
    }

    QXmlStreamReader in_;
    // Declared before out_, which holds a pointer to it and so must be destroyed first.
    QByteArray xml_;
    QXmlStreamWriter out_;
    // Elements now open, the root being 1; this leaves 0 free to mean "none" in imageDepth_.
    int depth_ = 0;
    int imageDepth_ = 0;  ///< the depth of a draw:image waiting for its data, else 0
    bool inData_ = false;
    QByteArray data_;
    std::vector<std::pair<std::string, std::string>> pictures_;
};

bool sniffsFlatOdt(DocumentSource& source) {
    // An empty file is no flat document but an empty one, as every empty file is.
    return !source.bytes().empty() &&
           (source.extension() == "fodt" || FlatOdtReader::looksLikeFlatOdt(source.bytes()));
}

void readFlatOdt(DocumentSource& source, QTextDocument& text) {
    FlatOdtReader::read(source.bytes(), text);
}

}  // namespace

bool FlatOdtReader::looksLikeFlatOdt(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, headBytes);
    // A UTF-8 byte order mark takes three bytes and may stand before the first tag.
    std::size_t start = head.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (start < head.size() && std::isspace(static_cast<unsigned char>(head[start]))) {
        ++start;
    }
    // With nothing but blanks in the head, `start` equals its size and substr() gives an empty
    // view instead of throwing.
    return head.substr(start, 1) == "<" &&
           head.find("<office:document") != std::string_view::npos &&
           head.find(textType) != std::string_view::npos;
}

std::string FlatOdtReader::packageOf(std::string_view bytes) {
    FlatCopy copy(bytes);
    copy.run();
    // Taken before xml() is called, as that call treats the copy as spent.
    std::vector<std::pair<std::string, std::string>> parts = std::move(copy.pictures());
    const std::string xml = std::move(copy).xml().toStdString();
    // The mimetype goes to the front, where the OpenDocument package format wants it. The flat
    // file keeps text, styles and metadata in one tree, so the same XML can stand for all three
    // parts.
    parts.insert(parts.begin(), {{"mimetype", std::string(textType)},
                                 {"content.xml", xml},
                                 {"styles.xml", xml},
                                 {"meta.xml", xml}});
    return zipBytes(parts);
}

void FlatOdtReader::read(std::string_view bytes, QTextDocument& text) {
    const std::optional<ZipArchive> package = ZipArchive::open(packageOf(bytes));
    if (!package) {
        throw ConvertError(malformed);
    }
    OdtReader::read(*package, text);
}

const DocumentReader FlatOdtReader::reader = {"fodt", sniffsFlatOdt, readFlatOdt};

}  // namespace kelvo
