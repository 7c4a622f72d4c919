#include "WebArchiveReader.h"

#include <plist/plist.h>

#include <QStringDecoder>
#include <QUrl>
#include <memory>

#include "engine/core/ConvertError.h"
#include "engine/core/FreeWith.h"
#include "engine/document/html/HtmlReader.h"
#include "engine/document/model/DocumentPictures.h"
#include "engine/document/model/ResourceLimitedDocument.h"

namespace kelvo {

namespace {

using Plist = Owned<void, plist_free>;

const char* const notAnArchive = "This web archive is damaged: it isn't a property list";

/// The string value of `key` in `dictionary`, empty when missing or not a string.
std::string stringOf(plist_t dictionary, const char* key) {
    plist_t node = plist_dict_get_item(dictionary, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING) {
        return {};
    }
    uint64_t length = 0;
    const char* value = plist_get_string_ptr(node, &length);
    return value ? std::string(value, length) : std::string();
}

// The pictures and style sheets saved with the page, under the addresses the page names them
// by; they are all it may show, never a file elsewhere on the disk.
void addSubresources(plist_t root, QTextDocument& text) {
    DocumentPictures pictures(text);
    plist_t list = plist_dict_get_item(root, "WebSubresources");
    if (!list || plist_get_node_type(list) != PLIST_ARRAY) {
        return;
    }
    const uint32_t count = plist_array_get_size(list);
    for (uint32_t index = 0; index < count; ++index) {
        plist_t resource = plist_array_get_item(list, index);
        if (!resource || plist_get_node_type(resource) != PLIST_DICT) {
            continue;
        }
        plist_t data = plist_dict_get_item(resource, "WebResourceData");
        const QUrl address(QString::fromStdString(stringOf(resource, "WebResourceURL")));
        if (!data || plist_get_node_type(data) != PLIST_DATA || !address.isValid() ||
            address.isRelative()) {
            continue;
        }
        uint64_t length = 0;
        const char* content = plist_get_data_ptr(data, &length);
        if (!content || length > static_cast<uint64_t>(ResourceLimitedDocument::maxResourceBytes)) {
            continue;
        }
        const QByteArray bytes(content, static_cast<qsizetype>(length));
        if (stringOf(resource, "WebResourceMIMEType") == "text/css") {
            text.addResource(QTextDocument::StyleSheetResource, address, bytes);
        } else {
            // Decoded here, within the memory a conversion may use; one that does not
            // decode or fit is left out as a missing picture.
            pictures.add(address.toString(QUrl::FullyEncoded), bytes, std::nullopt, 0);
        }
    }
}

}  // namespace

bool WebArchiveReader::looksLikePropertyList(std::string_view bytes) {
    if (bytes.substr(0, 8) == "bplist00") {
        return true;
    }
    const std::string_view head = bytes.substr(0, 512);
    return head.find("<?xml") != std::string_view::npos &&
           head.find("<!DOCTYPE plist") != std::string_view::npos;
}

void WebArchiveReader::read(std::string_view bytes, QTextDocument& text) {
    plist_t root = nullptr;
    // XML property lists are refused: their parser expands entities, and web archives are
    // binary property lists.
    if (bytes.substr(0, 8) != "bplist00") {
        throw ConvertError(looksLikePropertyList(bytes)
                               ? "This web archive is saved as XML; I read only binary ones"
                               : notAnArchive);
    }
    if (bytes.size() > UINT32_MAX) {
        throw ConvertError(notAnArchive);
    }
    plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    const Plist owner(root);
    if (!root || plist_get_node_type(root) != PLIST_DICT) {
        throw ConvertError(notAnArchive);
    }
    plist_t main = plist_dict_get_item(root, "WebMainResource");
    if (!main || plist_get_node_type(main) != PLIST_DICT) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This web archive has no main page"));
    }
    plist_t data = plist_dict_get_item(main, "WebResourceData");
    if (!data || plist_get_node_type(data) != PLIST_DATA) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This web archive has no main page"));
    }
    ResourceLimitedDocument::allowNoFiles(text);
    const QUrl address(QString::fromStdString(stringOf(main, "WebResourceURL")));
    if (address.isValid() && !address.isRelative() && !address.isLocalFile()) {
        text.setBaseUrl(address);
    } else {
        text.setBaseUrl(QUrl());
    }
    addSubresources(root, text);
    uint64_t length = 0;
    const char* content = plist_get_data_ptr(data, &length);
    const std::string_view page(content ? content : "", content ? length : 0);
    const std::string encoding = stringOf(main, "WebResourceTextEncodingName");
    const std::string type = stringOf(main, "WebResourceMIMEType");
    const QByteArray raw(page.data(), static_cast<qsizetype>(page.size()));
    const bool plain = type.rfind("text/plain", 0) == 0;
    if (!encoding.empty()) {
        QStringDecoder decoder(encoding.c_str());
        if (decoder.isValid()) {
            const QString decoded = decoder.decode(raw);
            if (plain) {
                text.setPlainText(decoded);
            } else {
                HtmlReader::readPage(decoded, text);
            }
            return;
        }
    }
    if (plain) {
        text.setPlainText(QString::fromUtf8(raw));
        return;
    }
    // No encoding named: the page's own charset decides, as it does for a page of its own.
    HtmlReader::readPage(HtmlReader::decoded(page), text);
}

const DocumentReader WebArchiveReader::reader =
    readerOfBytes<WebArchiveReader::looksLikePropertyList, WebArchiveReader::read>("webarchive");

}  // namespace kelvo
