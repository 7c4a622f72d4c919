/*
 * Reopens a finished PDF with qpdf and writes it back to the same path with bookmarks and working
 * links inside the document. The work runs from addTo to rewrite, which loads the file, adds the
 * outline if there are headings, then turns "#name" addresses into page destinations and saves.
 * Both steps get their targets from one Destinations object, so bookmarks and links turn a place
 * into PDF coordinates in the same way.
 */
#include "PdfNavigation.h"

// qpdf's own advice: its old smart pointer type is not used here.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QByteArray>
#include <QUrl>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "PrintedPdfCheck.h"

namespace kelvo::PdfNavigation {

namespace {

using Object = QPDFObjectHandle;

// Children are indexes into the node list, not pointers, because the list grows while the tree is
// built. The headings stay the caller's and must outlive the nodes.
struct Node {
    const Heading* heading = nullptr;  // none for the outline's root
    std::vector<size_t> children;
    Object object;
};

// Each heading goes under the nearest heading before it with a smaller level.
std::vector<Node> treeOf(const std::vector<Heading>& headings) {
    std::vector<Node> nodes(1);
    // The path from the root down to the latest heading. The root is never popped: it has no
    // heading whose level could be compared.
    std::vector<size_t> open{0};
    for (const Heading& heading : headings) {
        // With levels 1, 3, 2, the 3 goes under the 1; the 2 then closes the 3 and also goes under
        // the 1.
        while (open.size() > 1 && nodes[open.back()].heading->level >= heading.level) {
            open.pop_back();
        }
        nodes.push_back({&heading, {}, {}});
        nodes[open.back()].children.push_back(nodes.size() - 1);
        open.push_back(nodes.size() - 1);
    }
    return nodes;
}

// Links the items below `index` to it and to each other; returns how many there are, all
// of them open.
long long link(std::vector<Node>& nodes, size_t index) {
    Node& node = nodes[index];
    long long count = 0;
    for (size_t at = 0; at < node.children.size(); ++at) {
        // A copied handle still refers to the same PDF object, so the keys set here reach the
        // node's own item.
        Object child = nodes[node.children[at]].object;
        child.replaceKey("/Parent", node.object);
        if (at > 0) {
            child.replaceKey("/Prev", nodes[node.children[at - 1]].object);
        }
        if (at + 1 < node.children.size()) {
            child.replaceKey("/Next", nodes[node.children[at + 1]].object);
        }
        // A root with two chapters, the first holding two sections, counts (1 + 2) + (1 + 0) = 4.
        count += 1 + link(nodes, node.children[at]);
    }
    if (!node.children.empty()) {
        node.object.replaceKey("/First", nodes[node.children.front()].object);
        node.object.replaceKey("/Last", nodes[node.children.back()].object);
        node.object.replaceKey("/Count", Object::newInteger(count));
    }
    return count;
}

class Destinations {
  public:
    explicit Destinations(QPDF& pdf) : pages_(QPDFPageDocumentHelper(pdf).getAllPages()) {}

    const std::vector<QPDFPageObjectHelper>& pages() const { return pages_; }

    // The place's page at the place's height, the view's left and zoom as they were.
    Object at(const Place& place) {
        const int last = static_cast<int>(pages_.size()) - 1;
        QPDFPageObjectHelper& page = pages_[static_cast<size_t>(std::clamp(place.page, 0, last))];
        // PDF heights run up from the bottom, places run down from the top: on a page whose upper
        // edge is at 842, a top of 100 becomes 742.
        const double height = page.getMediaBox().getArrayAsRectangle().ury;
        return Object::newArray({page.getObjectHandle(), Object::newName("/XYZ"), Object::newNull(),
                                 Object::newReal(height - place.top, 2), Object::newNull()});
    }

  private:
    std::vector<QPDFPageObjectHelper> pages_;
};

void addOutline(QPDF& pdf, Destinations& destinations, const std::vector<Heading>& headings) {
    std::vector<Node> nodes = treeOf(headings);
    nodes[0].object = pdf.makeIndirectObject(Object::parse("<< /Type /Outlines >>"));
    // Every item must exist as an indirect object before link runs, since an item also refers to
    // the sibling after it.
    for (size_t index = 1; index < nodes.size(); ++index) {
        const Heading& heading = *nodes[index].heading;
        Object item = Object::newDictionary();
        item.replaceKey("/Title", Object::newUnicodeString(heading.title.toStdString()));
        item.replaceKey("/Dest", destinations.at(heading.place));
        nodes[index].object = pdf.makeIndirectObject(item);
    }
    link(nodes, 0);
    Object catalog = pdf.getRoot();
    catalog.replaceKey("/Outlines", nodes[0].object);
    // Asks viewers to show the bookmarks when the document opens.
    catalog.replaceKey("/PageMode", Object::newName("/UseOutlines"));
}

// The name a link annotation's address action points at within the document, if it does.
std::optional<QString> innerTarget(Object annotation) {
    Object action = annotation.getKey("/A");
    if (!action.isDictionary() || !action.getKey("/S").isNameAndEquals("/URI") ||
        !action.getKey("/URI").isString()) {
        return {};
    }
    const std::string address = action.getKey("/URI").getStringValue();
    if (address.empty() || address.front() != '#') {
        return {};
    }
    // Decoded to match the anchors' plain names: "#caf%C3%A9" gives "café". A bare "#" gives an
    // empty name, which is still looked up like the others.
    return QUrl::fromPercentEncoding(QByteArray::fromStdString(address.substr(1)));
}

void pointInnerLinks(Destinations& destinations, const std::map<QString, Place>& anchors) {
    for (const QPDFPageObjectHelper& page : destinations.pages()) {
        Object pageObject = page.getObjectHandle();
        Object annotations = pageObject.getKey("/Annots");
        if (!annotations.isArray()) {
            continue;
        }
        // The page's list is built anew, in the same order; a link whose name has no anchor is
        // left out simply by not being appended.
        Object kept = Object::newArray();
        for (Object annotation : annotations.getArrayAsVector()) {
            const std::optional<QString> target =
                annotation.isDictionary() ? innerTarget(annotation) : std::nullopt;
            if (!target) {
                kept.appendItem(annotation);
                continue;
            }
            const auto anchor = anchors.find(*target);
            if (anchor != anchors.end()) {
                // A link may not carry both an action and a destination, so the address goes
                // before the destination is set.
                annotation.removeKey("/A");
                annotation.replaceKey("/Dest", destinations.at(anchor->second));
                kept.appendItem(annotation);
            }
        }
        pageObject.replaceKey("/Annots", kept);
    }
}

std::string bytesOf(const std::filesystem::path& file) {
    // A file that can't be opened yields an empty string here, not an exception.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void rewrite(const std::filesystem::path& file, const std::vector<Heading>& headings,
             const std::map<QString, Place>& anchors) {
    // Read whole first: the rewrite goes to the same file.
    const std::string bytes = bytesOf(file);
    // Declared after the bytes, and so destroyed before them: qpdf reads from that buffer without
    // copying it, for as long as the document is in use.
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile(file.filename().c_str(), bytes.data(), bytes.size());
    Destinations destinations(pdf);
    // Without headings the catalog keeps its own outline and page mode, and only the links are
    // treated.
    if (!headings.empty()) {
        addOutline(pdf, destinations, headings);
    }
    pointInnerLinks(destinations, anchors);
    QPDFWriter writer(pdf, file.c_str());
    // The page streams are copied as they are, not unpacked and packed again.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
}

}  // namespace

void addTo(const std::filesystem::path& file, const std::vector<Heading>& headings,
           const std::map<QString, Place>& anchors) {
    try {
        rewrite(file, headings, anchors);
    } catch (const std::exception&) {
        refusePrintedPdf(file);  // qpdf's failures are its own words, a full disk among them
    }
}

}  // namespace kelvo::PdfNavigation
