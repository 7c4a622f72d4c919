#include "ScreenText.h"

#include <QColorSpace>
#include <QMap>
#include <QProcess>
#include <algorithm>
#include <iterator>
#include <tuple>

#include "tests/support/TempFolder.h"
#include "tests/support/TimeScale.h"

namespace kelvo::test {

namespace {

constexpr int enlargement = 3;
constexpr int readMilliseconds = 60000;
// How much darker than the ground a pixel is to count as ink.
constexpr int inkContrast = 24;

// The columns of tesseract's TSV output, and the level of a word's row.
namespace tsv {
enum Column {
    level,
    page,
    block,
    paragraph,
    line,
    word,
    left,
    top,
    width,
    height,
    confidence,
    text
};
constexpr int wordLevel = 5;
}  // namespace tsv

// Grey levels, enlarged; light text inverted, grey text made black on white (ink is whatever
// is darker than the ground, the most common level, by more than a little).
QImage readable(const QImage& screen, const QRect& area, TextLook look) {
    QImage part = screen.copy(area).convertToFormat(QImage::Format_Grayscale8);
    // The screenshot's colour profile is an RGB one, which a grey PNG may not carry.
    part.setColorSpace(QColorSpace());
    if (look == TextLook::lightOnDark) {
        part.invertPixels();
    }
    part = part.scaled(part.size() * enlargement, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (look != TextLook::greyOnLight) {
        return part;
    }
    int counts[256] = {};
    for (int y = 0; y < part.height(); ++y) {
        const uchar* row = part.constScanLine(y);
        for (int x = 0; x < part.width(); ++x) {
            ++counts[row[x]];
        }
    }
    const int ground = static_cast<int>(std::max_element(std::begin(counts), std::end(counts)) -
                                        std::begin(counts));
    for (int y = 0; y < part.height(); ++y) {
        uchar* row = part.scanLine(y);
        for (int x = 0; x < part.width(); ++x) {
            row[x] = row[x] < ground - inkContrast ? 0 : 255;
        }
    }
    return part;
}

}  // namespace

std::vector<ScreenLine> linesIn(const QImage& screen, const QRect& area, TextLook look) {
    const QImage part = readable(screen, area, look);
    const TempFolder folder;
    const QString file = QString::fromStdString((folder / "area.png").string());
    if (!part.save(file)) {
        return {};
    }
    QProcess tesseract;
    // One thread: tesseract's OpenMP threads spin while they wait for each other, and on a busy
    // machine one page then takes minutes instead of a fraction of a second.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("OMP_THREAD_LIMIT", "1");
    tesseract.setProcessEnvironment(environment);
    tesseract.start("tesseract", {file, "-", "tsv"});
    if (!tesseract.waitForFinished(scaledMilliseconds(readMilliseconds)) ||
        tesseract.exitCode() != 0) {
        return {};
    }
    // Words gathered into their lines, in reading order.
    QMap<std::tuple<int, int, int>, ScreenLine> lines;
    const QStringList rows = QString::fromUtf8(tesseract.readAllStandardOutput()).split('\n');
    for (const QString& row : rows.mid(1)) {
        const QStringList cells = row.split('\t');
        if (cells.size() <= tsv::text || cells[tsv::level].toInt() != tsv::wordLevel ||
            cells[tsv::text].trimmed().isEmpty()) {
            continue;
        }
        const QRect box(area.x() + cells[tsv::left].toInt() / enlargement,
                        area.y() + cells[tsv::top].toInt() / enlargement,
                        cells[tsv::width].toInt() / enlargement,
                        cells[tsv::height].toInt() / enlargement);
        ScreenLine& into = lines[{cells[tsv::block].toInt(), cells[tsv::paragraph].toInt(),
                                  cells[tsv::line].toInt()}];
        into.text += (into.text.isEmpty() ? "" : " ") + cells[tsv::text].trimmed();
        into.box = into.box.isNull() ? box : into.box.united(box);
    }
    return {lines.begin(), lines.end()};
}

std::optional<ScreenLine> lineWith(const std::vector<ScreenLine>& lines, const QString& words) {
    // Recognition may split a word at its punctuation ("photo. jpg"), depending on the font the
    // desktop draws with: lines and words are compared without their spaces.
    const QString wanted = QString(words).remove(' ');
    for (const ScreenLine& line : lines) {
        if (QString(line.text).remove(' ').contains(wanted)) {
            return line;
        }
    }
    return std::nullopt;
}

QString allText(const std::vector<ScreenLine>& lines) {
    QStringList texts;
    for (const ScreenLine& line : lines) {
        texts << line.text;
    }
    return texts.join('\n');
}

}  // namespace kelvo::test
