/*
 * Answers tests' questions about a PDF by running poppler's tools and qpdf and parsing what they
 * print. Text, links, pictures and word boxes come from poppler's output, the outline and inner
 * links from qpdf's JSON, and rendered pages pass through a temporary folder. Results aren't kept
 * between calls, so each question starts its tool again. Because the shared helper passes on only
 * standard output, a tool that fails without printing looks like a PDF with nothing to report.
 */
#include "PdfProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <map>

#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {

namespace {

// The tools are looked for here only, not on the PATH; one installed elsewhere counts as missing.
const std::filesystem::path tools = "/usr/bin";

// Drops the exit status and error output; a caller that needs the status uses runProgram itself,
// as qpdfChecks does.
std::string run(const char* tool, const std::vector<std::string>& arguments) {
    return runProgram(tools / tool, arguments).standardOutput;
}

}  // namespace

bool popplerToolsInstalled() {
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"}) {
        if (!std::filesystem::exists(tools / tool)) {
            return false;
        }
    }
    return true;
}

std::string pdfInfo(const std::filesystem::path& pdf, const std::string& key) {
    const QString info = QString::fromStdString(run("pdfinfo", {pdf.string()}));
    for (const QString& line : info.split(u'\n')) {
        // The colon must follow the key at once, so "Page" doesn't match "Pages: 3". The first
        // matching line wins, and a key that isn't there gives an empty string.
        if (line.startsWith(QString::fromStdString(key) + u':')) {
            return line.mid(static_cast<qsizetype>(key.size()) + 1).trimmed().toStdString();
        }
    }
    return {};
}

int pdfImageCount(const std::filesystem::path& pdf) {
    // Two heading lines, then one line for each picture.
    const QString list = QString::fromStdString(run("pdfimages", {"-list", pdf.string()}));
    // Trimming removes the last line break, which would count as one more line. Five lines give 3
    // pictures; empty output still splits into one line, giving -1, which is raised to 0.
    return std::max(0, static_cast<int>(list.trimmed().split(u'\n').size()) - 2);
}

std::vector<QSize> pdfImageSizes(const std::filesystem::path& pdf) {
    // "page num type width height ..." after two heading lines.
    const QString list = QString::fromStdString(run("pdfimages", {"-list", pdf.string()}));
    std::vector<QSize> sizes;
    for (const QString& row : list.split(u'\n').mid(2)) {
        const QStringList columns = row.simplified().split(u' ');
        // Drops the empty row after the last line break. A row starting "1 0 image 640 480" gives
        // 640 by 480.
        if (columns.size() > 4) {
            sizes.emplace_back(columns[3].toInt(), columns[4].toInt());
        }
    }
    return sizes;
}

std::string pdfText(const std::filesystem::path& pdf) {
    // The closing "-" sends the text to standard output instead of a file beside the PDF.
    return run("pdftotext", {"-enc", "UTF-8", pdf.string(), "-"});
}

std::string pdfLayoutText(const std::filesystem::path& pdf) {
    return run("pdftotext", {"-layout", "-enc", "UTF-8", pdf.string(), "-"});
}

std::string pdfPageText(const std::filesystem::path& pdf, int page) {
    const std::string number = std::to_string(page);
    // The same number as first and last page limits the output to that page.
    return run("pdftotext", {"-enc", "UTF-8", "-f", number, "-l", number, pdf.string(), "-"});
}

std::vector<std::string> pdfLinks(const std::filesystem::path& pdf) {
    // "Page  Type  URL" heading, then "   1  Annotation    https://..." rows.
    const QString list = QString::fromStdString(run("pdfinfo", {"-url", pdf.string()}));
    std::vector<std::string> links;
    for (const QString& row : list.split(u'\n').mid(1)) {
        const QStringList columns = row.simplified().split(u' ');
        // The first two columns are page and type; the rest is the target, put together again with
        // single spaces if it held any. Shorter rows, such as the empty last one, are passed over.
        if (columns.size() >= 3) {
            links.push_back(columns.mid(2).join(u' ').toStdString());
        }
    }
    return links;
}

bool qpdfInstalled() {
    return std::filesystem::exists(tools / "qpdf");
}

bool qpdfChecks(const std::filesystem::path& pdf) {
    // qpdf exits with another status for warnings too, so a file that only draws warnings doesn't
    // pass.
    return runProgram(tools / "qpdf", {"--check", pdf.string()}).exitStatus == 0;
}

namespace {

// Adds an entry before its kids, which gives reading order: A holding B, followed by C, becomes A
// at depth 0, B at 1, C at 0. An entry without kids ends the recursion, and one without a page
// number gets page 0.
void addOutline(const QJsonArray& entries, int depth, std::vector<OutlineEntry>& into) {
    for (const auto& value : entries) {
        const QJsonObject entry = value.toObject();
        into.push_back(
            {depth, entry[u"title"].toString().toStdString(), entry[u"destpageposfrom1"].toInt()});
        addOutline(entry[u"kids"].toArray(), depth + 1, into);
    }
}

}  // namespace

std::vector<OutlineEntry> pdfOutline(const std::filesystem::path& pdf) {
    const std::string json = run("qpdf", {"--json=2", "--json-key=outlines", pdf.string()});
    std::vector<OutlineEntry> entries;
    // Output that isn't JSON parses to an empty object, so the outline comes back empty.
    addOutline(
        QJsonDocument::fromJson(QByteArray::fromStdString(json)).object()[u"outlines"].toArray(), 0,
        entries);
    return entries;
}

std::vector<int> pdfInnerLinkTargets(const std::filesystem::path& pdf) {
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(run("qpdf", {"--json=2", pdf.string()})))
            .object();
    std::map<QString, int> pageNumbers;  // "17 0 R" -> 1
    int number = 0;
    // qpdf lists the pages in document order, so counting them gives page numbers from 1.
    for (const auto& page : json[u"pages"].toArray()) {
        pageNumbers[page.toObject()[u"object"].toString()] = ++number;
    }
    std::vector<int> targets;
    // In qpdf's JSON version 2, the second element of this array maps object names to objects.
    const QJsonObject objects = json[u"qpdf"].toArray().at(1).toObject();
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const QJsonObject value = it->toObject()[u"value"].toObject();
        // Only links with a destination of their own count; one that works through an action entry
        // is passed over.
        if (value[u"/Subtype"].toString() == u"/Link" && value.contains(u"/Dest")) {
            const QString page = value[u"/Dest"].toArray().at(0).toString();
            // A destination that doesn't start with a known page object, such as a named one,
            // gives 0.
            targets.push_back(pageNumbers.count(page) ? pageNumbers[page] : 0);
        }
    }
    return targets;
}

std::vector<PlacedWord> placedWords(const std::filesystem::path& pdf, int page) {
    const std::string number = std::to_string(page);
    const QString html = QString::fromStdString(
        run("pdftotext", {"-bbox", "-f", number, "-l", number, pdf.string(), "-"}));
    // Captures left, top, right, bottom and text. Characters that HTML escapes stay escaped, so an
    // ampersand reads "&amp;". The raw string needs the `re` delimiter because the pattern itself
    // contains `)"`.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
    std::vector<PlacedWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        words.push_back(
            {match.captured(5).toStdString(),
             QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                    QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))});
    }
    return words;
}

std::vector<PlacedWord> placedWordsStarting(const std::filesystem::path& pdf, int page,
                                            const std::string& prefix) {
    std::vector<PlacedWord> words;
    for (PlacedWord& word : placedWords(pdf, page)) {
        if (word.text.starts_with(prefix)) {
            // The words belong to the temporary list this loop walks, so they can be moved out.
            words.push_back(std::move(word));
        }
    }
    return words;
}

std::map<std::string, QRectF> wordPlaces(const std::filesystem::path& pdf, int page) {
    std::map<std::string, QRectF> places;
    for (const PlacedWord& word : placedWords(pdf, page)) {
        // try_emplace leaves an existing entry alone, which keeps the first box of a repeated
        // word.
        places.try_emplace(word.text, word.box);
    }
    return places;
}

// Keeps the order and the repeats of placedWords.
std::vector<QRectF> wordBoxes(const std::filesystem::path& pdf, int page) {
    std::vector<QRectF> boxes;
    for (const PlacedWord& word : placedWords(pdf, page)) {
        boxes.push_back(word.box);
    }
    return boxes;
}

QImage pageImage(const std::filesystem::path& pdf, int page, int dpi) {
    TempFolder folder;
    const std::string number = std::to_string(page);
    // With -singlefile pdftoppm adds no page number to the name, so the file is page.png.
    run("pdftoppm", {"-png", "-gray", "-r", std::to_string(dpi), "-f", number, "-l", number,
                     "-singlefile", pdf.string(), (folder / "page").string()});
    // The pixels are loaded here, while `folder` still exists. If no file was written, the image
    // is null.
    return QImage(QString::fromStdString((folder / "page.png").string()));
}

QImage pageColourImage(const std::filesystem::path& pdf, int page, int dpi) {
    TempFolder folder;
    const std::string number = std::to_string(page);
    run("pdftoppm", {"-png", "-r", std::to_string(dpi), "-f", number, "-l", number, "-singlefile",
                     pdf.string(), (folder / "page").string()});
    return QImage(QString::fromStdString((folder / "page.png").string()));
}

}  // namespace kelvo::test
