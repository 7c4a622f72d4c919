#include "PdfProbe.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>

#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {

namespace {

const std::filesystem::path tools = "/usr/bin";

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
        if (line.startsWith(QString::fromStdString(key) + u':')) {
            return line.mid(static_cast<qsizetype>(key.size()) + 1).trimmed().toStdString();
        }
    }
    return {};
}

int pdfImageCount(const std::filesystem::path& pdf) {
    // Two heading lines, then one line for each picture.
    const QString list = QString::fromStdString(run("pdfimages", {"-list", pdf.string()}));
    return std::max(0, static_cast<int>(list.trimmed().split(u'\n').size()) - 2);
}

std::string pdfText(const std::filesystem::path& pdf) {
    return run("pdftotext", {"-enc", "UTF-8", pdf.string(), "-"});
}

std::string pdfLayoutText(const std::filesystem::path& pdf) {
    return run("pdftotext", {"-layout", "-enc", "UTF-8", pdf.string(), "-"});
}

std::vector<QRectF> wordBoxes(const std::filesystem::path& pdf, int page) {
    const std::string number = std::to_string(page);
    const QString html = QString::fromStdString(
        run("pdftotext", {"-bbox", "-f", number, "-l", number, pdf.string(), "-"}));
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)")re");
    std::vector<QRectF> boxes;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        boxes.emplace_back(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                           QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
    }
    return boxes;
}

QImage pageImage(const std::filesystem::path& pdf, int page) {
    TempFolder folder;
    const std::string number = std::to_string(page);
    run("pdftoppm", {"-png", "-gray", "-r", "36", "-f", number, "-l", number, "-singlefile",
                     pdf.string(), (folder / "page").string()});
    return QImage(QString::fromStdString((folder / "page.png").string()));
}

}  // namespace kelvo::test
