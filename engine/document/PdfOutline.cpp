/*
 * Adds a nested outline to a finished PDF and writes the document back to the same path. The
 * entries become a flat list of nodes with the root at index 0: treeOf decides the nesting, write
 * gives each node its PDF object, and link joins those objects once they all exist. Failures from
 * qpdf leave addTo as a ConvertError.
 */
#include "PdfOutline.h"

// qpdf's own advice: its old smart pointer type is not used here.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "../core/ConvertError.h"
#include "DocumentMessages.h"

namespace kelvo::PdfOutline {

namespace {

// `entry` points into the caller's vector, so that must outlive the nodes; children are indexes
// because growing the vector moves its elements.
struct Node {
    const Entry* entry = nullptr;  // none for the outline's root
    std::vector<size_t> children;
    QPDFObjectHandle object;
};

// Each entry goes under the nearest entry before it with a smaller level.
std::vector<Node> treeOf(const std::vector<Entry>& entries) {
    std::vector<Node> nodes(1);
    // The chain of ancestors a new entry could go under, from the root at the front to the latest
    // entry at the back.
    std::vector<size_t> open{0};
    for (const Entry& entry : entries) {
        // The size test keeps the root, which has no entry, from being compared. With levels 2, 1,
        // 2 the first two both land under the root and the last under the 1.
        while (open.size() > 1 && nodes[open.back()].entry->level >= entry.level) {
            open.pop_back();
        }
        nodes.push_back({&entry, {}, {}});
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
        // The copied handle still refers to the node's own object, so the keys set below land
        // there.
        QPDFObjectHandle child = nodes[node.children[at]].object;
        child.replaceKey("/Parent", node.object);
        if (at > 0) {
            child.replaceKey("/Prev", nodes[node.children[at - 1]].object);
        }
        if (at + 1 < node.children.size()) {
            child.replaceKey("/Next", nodes[node.children[at + 1]].object);
        }
        // Adds the child and its whole subtree, so the root's count ends as the number of entries.
        count += 1 + link(nodes, node.children[at]);
    }
    if (!node.children.empty()) {
        node.object.replaceKey("/First", nodes[node.children.front()].object);
        node.object.replaceKey("/Last", nodes[node.children.back()].object);
        node.object.replaceKey("/Count", QPDFObjectHandle::newInteger(count));
    }
    return count;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const std::filesystem::path& file, const std::vector<Entry>& entries) {
    // Read whole first: the rewrite goes to the same file.
    const std::string bytes = bytesOf(file);
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile(file.filename().c_str(), bytes.data(), bytes.size());
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();

    std::vector<Node> nodes = treeOf(entries);
    nodes[0].object = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
    for (size_t index = 1; index < nodes.size(); ++index) {
        const Entry& entry = *nodes[index].entry;
        // Keeps a page number past either end on the nearest page: -1 gives 0.
        const int page = std::clamp(entry.page, 0, static_cast<int>(pages.size()) - 1);
        QPDFPageObjectHelper target = pages[static_cast<size_t>(page)];
        QPDFObjectHandle pageObject = target.getObjectHandle();
        // Destinations measure upwards and `top` downwards, hence the subtraction below: an upper
        // edge of 800 and a `top` of 50 give 750.
        const double height = target.getMediaBox().getArrayAsRectangle().ury;
        QPDFObjectHandle destination = QPDFObjectHandle::newArray(
            {pageObject, QPDFObjectHandle::newName("/XYZ"), QPDFObjectHandle::newNull(),
             QPDFObjectHandle::newReal(height - entry.top, 2), QPDFObjectHandle::newNull()});
        QPDFObjectHandle item = QPDFObjectHandle::newDictionary();
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(entry.title.toStdString()));
        item.replaceKey("/Dest", destination);
        nodes[index].object = pdf.makeIndirectObject(item);
    }
    // Runs after every node has its object, as siblings refer to each other in both directions.
    link(nodes, 0);
    QPDFObjectHandle catalog = pdf.getRoot();
    catalog.replaceKey("/Outlines", nodes[0].object);
    // Asks the viewer to show the outline when the document opens.
    catalog.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));

    QPDFWriter writer(pdf, file.c_str());
    // The page streams are copied as they are, not unpacked and packed again.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
}

}  // namespace

void addTo(const std::filesystem::path& file, const std::vector<Entry>& entries) {
    // With nothing to list the file is neither read nor rewritten.
    if (entries.empty()) {
        return;
    }
    try {
        write(file, entries);
    } catch (const std::exception&) {
        // Replaces whatever text the caught exception carried with the one sentence meant for the
        // user.
        throw ConvertError(DocumentMessages::noPdf);
    }
}

}  // namespace kelvo::PdfOutline
