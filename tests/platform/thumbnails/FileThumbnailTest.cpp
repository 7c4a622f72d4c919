#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QUrl>

#include "platform/thumbnails/FileThumbnail.h"
#include "platform/thumbnails/FileTypeIcon.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::dataFile;
using test::TempFolder;

QImage sized(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct DecodeCase {
    const char* name;
    const char* data;  ///< a file under tests/data, or empty for a generated one
    QSize expected;
};

class Decoded : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoded, FitsIn192UprightAndTheSourceStaysAsItWas) {
    const DecodeCase& c = GetParam();
    TempFolder folder;
    std::filesystem::path source;
    if (*c.data) {
        source = dataFile(c.data);
    } else if (std::string(c.name) == "wide png") {
        source = folder / "wide.png";
        sized(800, 200, Qt::red).save(QString::fromStdString(source.string()));
    } else {
        source = folder / "page.pdf";
        QPdfWriter writer(QString::fromStdString(source.string()));
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.drawText(100, 100, "A page");
    }
    if (source.extension() == ".mp4" && !std::filesystem::exists("/usr/bin/ffmpeg")) {
        GTEST_SKIP() << "ffmpeg is not installed";
    }
    const auto before = test::snapshotOf(source);
    const QImage thumbnail = decodedThumbnail(source);
    ASSERT_FALSE(thumbnail.isNull()) << c.name;
    EXPECT_NEAR(thumbnail.width(), c.expected.width(), 1) << c.name;
    EXPECT_NEAR(thumbnail.height(), c.expected.height(), 1) << c.name;
    EXPECT_EQ(test::snapshotOf(source), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Decoded,
    ::testing::Values(
        DecodeCase{"wide png", "", {192, 48}}, DecodeCase{"pdf first page", "", {136, 192}},
        // Stored 1200 x 1800 with orientation 6: shown landscape.
        DecodeCase{"exif rotated", "images/exif-orientation_Landscape_6.jpg", {192, 128}},
        // Every page turned a quarter: a Letter page shown landscape.
        DecodeCase{"rotated pdf", "pdf/pdfjs_hello_world_rotated.pdf", {192, 148}},
        // Coded 100 x 60 with a display rotation: shown 60 x 100.
        DecodeCase{"rotated video", "video/mp4parse_video_rotation_90.mp4", {115, 192}}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(DecodedThumbnail, IsNullForOtherKindsAndDamagedFiles) {
    TempFolder folder;
    for (const char* name : {"notes.txt", "broken.png", "broken.pdf", "broken.mp4", "song.wav"}) {
        EXPECT_TRUE(decodedThumbnail(folder.write(name, "not what it claims")).isNull()) << name;
    }
}

/// A thumbnail cache of its own, laid out as the freedesktop thumbnail standard says.
class Cache : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
        file_ = folder_.write("photo.png", "bytes");
        struct stat status {};
        stat(file_.c_str(), &status);
        mtime_ = QString::number(status.st_mtime);
        uri_ = QUrl::fromLocalFile(QString::fromStdString(file_.string()))
                   .toString(QUrl::FullyEncoded);
    }
    void TearDown() override { unsetenv("XDG_CACHE_HOME"); }

    void store(const char* size, QImage image, const QString& uri, const QString& mtime) const {
        const QString folder =
            QString::fromStdString(cache_.path().string()) + "/thumbnails/" + size;
        QDir().mkpath(folder);
        image.setText("Thumb::URI", uri);
        image.setText("Thumb::MTime", mtime);
        const QString name =
            QCryptographicHash::hash(uri_.toUtf8(), QCryptographicHash::Md5).toHex();
        image.save(folder + "/" + name + ".png");
    }

    TempFolder cache_;
    TempFolder folder_;
    std::filesystem::path file_;
    QString mtime_;
    QString uri_;
};

TEST_F(Cache, AFreshEntryIsUsedAndScaledTo192) {
    store("large", sized(256, 128, Qt::blue), uri_, mtime_);
    const QImage cached = cachedThumbnail(file_);
    ASSERT_FALSE(cached.isNull());
    EXPECT_EQ(cached.size(), QSize(192, 96));
    EXPECT_EQ(cached.pixelColor(10, 10), QColor(Qt::blue));
}

TEST_F(Cache, AStaleOrForeignEntryIsIgnored) {
    store("large", sized(256, 128, Qt::blue), uri_, QString::number(mtime_.toLongLong() - 60));
    EXPECT_TRUE(cachedThumbnail(file_).isNull());
    store("large", sized(256, 128, Qt::blue), uri_ + "x", mtime_);
    EXPECT_TRUE(cachedThumbnail(file_).isNull());
}

TEST_F(Cache, TheSmallSizeServesWhenTheLargeIsMissing) {
    store("normal", sized(128, 128, Qt::green), uri_, mtime_);
    EXPECT_EQ(cachedThumbnail(file_).size(), QSize(128, 128));
}

// A bare X session (openbox, LXDE) tells Qt of the "hicolor" theme alone, which holds no
// file-type icons; the hub still shows the type's icon from an installed theme.
TEST(WorkspaceIcon, NamesTheTypesIconFromAnInstalledTheme) {
    QIcon::setThemeName("hicolor");
    QIcon::setFallbackThemeName("hicolor");
    TempFolder folder;
    if (fileTypeIconName(folder.write("probe.txt", "text")).isEmpty()) {
        GTEST_SKIP() << "no icon theme with file-type icons is installed (adwaita-icon-theme)";
    }
    struct Case {
        const char* name;
        const char* generic;  // the MIME type's own icon serves too, where a theme has it
    };
    const Case cases[] = {
        {"photo.png", "image-x-generic"},   {"photo.heic", "image-x-generic"},
        {"scan.pdf", "x-office-document"},  {"letter.docx", "x-office-document"},
        {"old.doc", "x-office-document"},   {"story.rtf", "x-office-document"},
        {"story.odt", "x-office-document"}, {"saved.webarchive", "x-office-document"},
        {"notes.md", "text-x-generic"},     {"notes.txt", "text-x-generic"},
        {"clip.mov", "video-x-generic"},    {"clip.mp4", "video-x-generic"},
        {"song.m4a", "audio-x-generic"},    {"song.mp3", "audio-x-generic"},
        {"tone.wav", "audio-x-generic"},    {"tone.caf", "audio-x-generic"},
        {"tone.aiff", "audio-x-generic"},   {"README", "text-x-generic"},
    };
    for (const auto& c : cases) {
        const auto file = folder.write(c.name, "bytes");
        const QString own = QMimeDatabase()
                                .mimeTypeForFile(QString::fromStdString(file.string()),
                                                 QMimeDatabase::MatchExtension)
                                .iconName();
        const QString name = fileTypeIconName(file);
        EXPECT_TRUE(name == c.generic || name == own)
            << c.name << ": " << name.toStdString() << ", not " << c.generic;
        const QImage icon = fileTypeIcon(file, 116);
        EXPECT_EQ(icon,
                  QIcon::fromTheme(c.generic == name ? c.generic : own).pixmap(116, 116).toImage())
            << c.name << ": the named icon is the picture";
    }
}

TEST(WorkspaceIcon, GivesAPictureEvenWithoutAnIconTheme) {
    TempFolder folder;
    for (const char* name : {"photo.png", "film.mp4", "README"}) {
        const QImage icon = fileTypeIcon(folder.write(name, "bytes"), 116);
        EXPECT_FALSE(icon.isNull()) << name;
    }
}

}  // namespace
}  // namespace kelvo
