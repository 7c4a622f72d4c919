// The desktop's thumbnails for the hub: made on a pool of their own within a time limit, so
// that files that would block or never end hold neither Qt's global pool, over which the main
// thread's painting shares its fills out, nor the wheel.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <atomic>
#include <chrono>

#include "tests/support/MediaPlaylists.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/Waits.h"
#include "wheel/WheelServices.h"

namespace kelvo {
namespace {

using test::TempFolder;

// Thirty files of the wheel's kinds that are FIFOs, devices or playlists.
std::vector<std::filesystem::path> hostileFiles(const TempFolder& folder,
                                                const std::filesystem::path& elsewhere) {
    std::vector<std::filesystem::path> files;
    const char* extensions[] = {"png", "jpg", "heic", "pdf", "mp4", "mov", "mp3", "m4a"};
    for (int i = 0; i < 10; ++i) {
        const auto fifo = folder / ("fifo" + std::to_string(i) + "." + extensions[i % 8]);
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        files.push_back(fifo);
        const auto device = folder / ("device" + std::to_string(i) + "." + extensions[i % 8]);
        std::filesystem::create_symlink(i % 2 ? "/dev/zero" : "/dev/urandom", device);
        files.push_back(device);
    }
    const auto playlists = test::playlistsNaming(elsewhere);
    for (int i = 0; i < 10; ++i) {
        files.push_back(folder.write("list" + std::to_string(i) + (i % 2 ? ".mp4" : ".m4a"),
                                     playlists[i % playlists.size()].text));
    }
    return files;
}

TEST(DesktopThumbnails, HostileFilesHoldNoSharedThreadAndEachAnswersWithNoPicture) {
    TempFolder elsewhere;
    const auto video =
        test::copyOfDataFile("video/mp4parse_video_rotation_90.mp4", elsewhere / "private.mp4");
    TempFolder folder;
    const auto files = hostileFiles(folder, video);
    ASSERT_EQ(files.size(), 30u);

    WheelServices services = WheelServices::platform();
    std::atomic<int> answered{0};
    std::atomic<int> pictures{0};
    for (const auto& file : files) {
        services.thumbnails->load(file, [&](const QImage& image) {
            pictures += image.isNull() ? 0 : 1;
            ++answered;
        });
    }
    // None of it runs on the pool that painting waits on.
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);

    // Meanwhile the main thread paints a smooth-scaled picture, which shares its work out over
    // the global pool and waits for it.
    QImage canvas(1600, 1600, QImage::Format_ARGB32_Premultiplied);
    QImage picture(2400, 2400, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(30, 140, 220));
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, 1600, 1600), picture);
    }
    EXPECT_EQ(canvas.pixelColor(800, 800), QColor(30, 140, 220));

    EXPECT_TRUE(test::waitUntil([&] { return answered == 30; }, 120))
        << answered << " of 30 answered";
    EXPECT_EQ(pictures, 0);

    // And the pool serves a real picture once they are done.
    const auto photo = test::copyOfDataFile("images/libvips_sample.jpg", folder / "photo.jpg");
    std::atomic<bool> shown{false};
    services.thumbnails->load(photo, [&](const QImage& image) { shown = !image.isNull(); });
    EXPECT_TRUE(test::waitUntil([&] { return shown.load(); }, 60));
}

}  // namespace
}  // namespace kelvo
