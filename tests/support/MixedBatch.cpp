/*
 * Fills a folder with numbered files, some real PNGs and some plain text under the same extension,
 * and returns their paths in the order made.
 */
#include "MixedBatch.h"

#include <QColor>
#include <QImage>
#include <fstream>
#include <string>

namespace kelvo::test {

MixedBatch makeMixedBatch(const std::filesystem::path& folder, int good, int bad) {
    MixedBatch batch{{}, good, bad};
    const int total = good + bad;
    int made = 0;
    // With good 3 and bad 2, i * 2 / 5 steps up after i = 2 and i = 4, so those two are bad.
    for (int i = 0; i < total; ++i) {
        // Spread the bad ones evenly between the good ones.
        const bool isBad = (i + 1) * bad / total > i * bad / total;
        // Counting from 1000 keeps the names equally long, so name order matches number order for
        // up to 9000 files.
        const auto file = folder / ("photo-" + std::to_string(1000 + i) + ".png");
        if (isBad) {
            std::ofstream(file) << "not an image\n";
        } else {
            QImage image(24, 16, QImage::Format_RGB32);
            // 7 and 360 share no factor, so a hue comes back only after 360 good images.
            image.fill(QColor::fromHsv(made++ * 7 % 360, 200, 220));
            image.save(QString::fromStdString(file.string()), "PNG");
        }
        batch.files.push_back(file);
    }
    return batch;
}

}  // namespace kelvo::test
