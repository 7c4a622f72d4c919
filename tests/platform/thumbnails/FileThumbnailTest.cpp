/*
 * Runs the thumbnail and icon functions on real files in temporary folders. Decoding is checked
 * for the fit into 192 x 192, for an untouched source, and for a null image where a file is
 * damaged, hostile, late or has no picture to show. The cache tests point XDG_CACHE_HOME at a
 * folder of their own before they look anything up. The icon tests depend on the themes installed
 * on the machine, and one of them changes Qt's theme names for the whole process.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QUrl>

#include "engine/document/io/ZipArchive.h"
#include "platform/thumbnails/FileThumbnail.h"
#include "platform/thumbnails/FileTypeIcon.h"
#include "tests/support/MediaPlaylists.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/VideoFixtures.h"

namespace kelvo {
namespace {

using test::dataFile;
using test::TempFolder;

// One solid colour without alpha, so that a test can tell from a single pixel whether this picture
// was the one drawn, even after scaling.
QImage sized(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A deadline no sound decode on a busy machine comes near.
std::chrono::steady_clock::time_point soon() {
    // Taken from the steady clock at each call, so the time spent on earlier files does not count
    // and a change of the wall clock cannot move it.
    return std::chrono::steady_clock::now() + std::chrono::seconds(60);
}

struct DecodeCase {
    const char* name;
    const char* data;  ///< a file under tests/data, or empty for a generated one
    // The upright size scaled down to fit 192 x 192. For 800 x 200 the factor is 192 / 800 = 0.24,
    // which gives 192 x 48; a picture that already fits keeps its size.
    QSize expected;
};

class Decoded : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoded, FitsIn192UprightAndTheSourceStaysAsItWas) {
    const DecodeCase& c = GetParam();
    TempFolder folder;
    std::filesystem::path source;
    // An empty string starts with its terminator, so this is false for the generated cases.
    if (*c.data) {
        source = dataFile(c.data);
    } else if (std::string(c.name) == "wide png") {
        // The case's name picks the generator here: a new case without data gets the PDF below
        // unless it is called "wide png".
        source = folder / "wide.png";
        sized(800, 200, Qt::red).save(QString::fromStdString(source.string()));
    } else {
        source = folder / "page.pdf";
        QPdfWriter writer(QString::fromStdString(source.string()));
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Declared after the writer and so destroyed before it, at the end of this block. That
        // ends the painting and completes the PDF before the snapshot and the decoding read it.
        QPainter painter(&writer);
        painter.drawText(100, 100, "A page");
    }
    const auto before = test::snapshotOf(source);
    const QImage thumbnail = decodedThumbnail(source, soon());
    ASSERT_FALSE(thumbnail.isNull()) << c.name;
    // One pixel of slack covers rounding: an A4 page of 210 x 297 mm comes to 192 * 210 / 297 =
    // 135.8 wide, and a decoder may round its page size first.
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
        DecodeCase{"rotated video", "video/mp4parse_video_rotation_90.mp4", {115, 192}},
        DecodeCase{"rotated quicktime", "video/jsonize_iphone_rotated.mov", {108, 192}},
        DecodeCase{"heic", "images/libheif_rainbow-451x461.heic", {188, 192}},
        DecodeCase{"webp", "images/libvips_1.webp", {192, 128}},
        DecodeCase{"gif", "images/libvips_cogs.gif", {85, 77}},
        DecodeCase{"small bmp, never enlarged", "images/libvips_small.bmp", {16, 12}}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, and they must
        // differ. "small bmp, never enlarged" becomes "small_bmp_never_enlarged"; other
        // punctuation in a new case needs handling here too.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::erase(name, ',');
        return name;
    });

TEST(DecodedThumbnail, IsNullForOtherKindsAndDamagedFiles) {
    TempFolder folder;
    // The content is the same plain text throughout, so only the extension leads each file to a
    // different decoder.
    for (const char* name : {"notes.txt", "broken.png", "broken.pdf", "broken.mp4", "song.wav"}) {
        EXPECT_TRUE(decodedThumbnail(folder.write(name, "not what it claims"), soon()).isNull())
            << name;
    }
}

// A picture that is not ready by its deadline is given up.
TEST(DecodedThumbnail, IsNullOnceItsDeadlineHasPassed) {
    TempFolder folder;
    const auto photo = folder / "wide.png";
    sized(800, 200, Qt::red).save(QString::fromStdString(photo.string()));
    // Shows that the file itself can be decoded, so the null below can only come from the
    // deadline.
    EXPECT_FALSE(decodedThumbnail(photo, soon()).isNull());
    EXPECT_TRUE(decodedThumbnail(photo, std::chrono::steady_clock::now()).isNull());
}

// Files that would hold a thread for ever (a FIFO blocks its opening, a device never ends), or
// make FFmpeg or libvips read another file: each gives no picture, promptly. Each is asked on
// a thread of its own, so that one that blocks fails the test instead of hanging it.
TEST(DecodedThumbnail, HostileFilesGiveNoPictureAndHoldNoThread) {
    // Holds the valid video and picture that the hostile files point to. Because both can be
    // decoded, following such a pointer would yield a picture and fail the test.
    TempFolder elsewhere;
    const auto video =
        test::copyOfDataFile("video/mp4parse_video_rotation_90.mp4", elsewhere / "private.mp4");
    const auto photo = elsewhere / "private.png";
    sized(64, 64, Qt::green).save(QString::fromStdString(photo.string()));
    TempFolder folder;
    std::vector<std::filesystem::path> files;
    // Nothing ever opens these for writing, so a plain open for reading would wait without end.
    // The four extensions cover pictures, video, sound and PDF.
    for (const char* name : {"fifo.png", "fifo.mp4", "fifo.mp3", "fifo.pdf"}) {
        ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0) << name;
        files.push_back(folder / name);
    }
    for (const auto& [name, device] :
         std::vector<std::pair<std::string, std::string>>{{"zero.png", "/dev/zero"},
                                                          {"zero.mp4", "/dev/zero"},
                                                          {"noise.jpg", "/dev/urandom"},
                                                          {"noise.m4a", "/dev/urandom"},
                                                          {"console.mov", "/dev/tty"}}) {
        // The link has a media extension while its target is a device, so a check of the name
        // alone would let it through.
        std::filesystem::create_symlink(device, folder / name);
        files.push_back(folder / name);
    }
    int index = 0;
    for (const test::MediaPlaylist& playlist : test::playlistsNaming(video)) {
        // The increment numbers the pair and the next line reuses it, so playlist1.mp4 and
        // playlist1.mp3 hold the same text and try it as video and as sound.
        files.push_back(folder.write("playlist" + std::to_string(++index) + ".mp4", playlist.text));
        files.push_back(folder.write("playlist" + std::to_string(index) + ".mp3", playlist.text));
    }
    // ImageMagick's drawing language, which pulls in a picture from elsewhere: no format of ours.
    files.push_back(folder.write("drawing.bmp",
                                 "push graphic-context\nviewbox 0 0 64 64\nimage "
                                 "over 0,0 64,64 '" +
                                     photo.string() + "'\npop graphic-context\n"));
    // Gigabytes of nothing: a hole in a sparse file.
    for (const char* name : {"endless.mp4", "endless.png"}) {
        const auto file = folder.write(name, "");
        // 8 << 30 is 2 to the power 33, or 8 GiB, which does not fit a 32-bit int; hence the
        // unsigned long long.
        std::filesystem::resize_file(file, 8ull << 30);
        files.push_back(file);
    }
    for (const auto& file : files) {
        // Shared with the thread, which is detached and may still be running when a failed
        // assertion leaves this test. The promise must then outlive the loop, and the file's path
        // is copied into the thread for the same reason.
        auto answer = std::make_shared<std::promise<bool>>();
        std::future<bool> given = answer->get_future();
        std::thread([file, answer] {
            answer->set_value(
                decodedThumbnail(file, std::chrono::steady_clock::now() + std::chrono::seconds(2))
                    .isNull());
        }).detach();
        // Checked before get(), which would itself block on a stuck thread. The wait is far longer
        // than the 2 second deadline, so a slow machine does not fail, only a thread that is
        // really held.
        ASSERT_EQ(given.wait_for(std::chrono::seconds(60)), std::future_status::ready)
            << file.filename() << " held its thread";
        EXPECT_TRUE(given.get()) << file.filename() << " gave a picture";
    }
}

// An SVG drawing is one of the image formats, but what it points to is never drawn.
TEST(DecodedThumbnail, ADrawingShowsNothingItPointsTo) {
    TempFolder elsewhere;
    const auto photo = elsewhere / "private.png";
    sized(64, 64, Qt::green).save(QString::fromStdString(photo.string()));
    TempFolder folder;
    // The SVG text has a .png name, so this also covers a drawing that arrives under another
    // format's extension.
    const auto drawing =
        folder.write("drawing.png",
                     "<svg xmlns='http://www.w3.org/2000/svg' "
                     "xmlns:xlink='http://www.w3.org/1999/xlink' width='64' height='64'>"
                     "<image xlink:href='file://" +
                         photo.string() + "' width='64' height='64'/></svg>");
    const QImage picture = decodedThumbnail(drawing, soon());
    // A null picture has height 0 and passes without a check, so refusing the drawing is as good
    // as drawing it without the image. Qt::green has a green value of 255, well over the limit.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_LT(picture.pixelColor(x, y).green(), 128) << x << ", " << y;
        }
    }
}

/// A sound file with a red cover picture of 300 x 200, made by the ffmpeg command line.
void makeSongWithCover(const std::filesystem::path& song, const std::filesystem::path& cover,
                       const char* pictureCodec) {
    // The cover is the second input: "0:a" takes the sound from the generated tone, "1:v" the
    // picture, and the attached_pic disposition marks that stream as a cover rather than as video.
    sized(300, 200, Qt::red).save(QString::fromStdString(cover.string()));
    const auto made = test::runProgram(
        "/usr/bin/ffmpeg", {"-nostdin", "-v", "error", "-f", "lavfi", "-i", "sine=duration=0.5",
                            "-i", cover.string(), "-map", "0:a", "-map", "1:v", "-c:v",
                            pictureCodec, "-disposition:v:0", "attached_pic", "-y", song.string()});
    // A fatal failure returns from this helper only, so the caller has to ask HasFatalFailure()
    // before it uses the song.
    ASSERT_EQ(made.exitStatus, 0) << made.standardError;
}

TEST(DecodedThumbnail, ASoundFileShowsItsCoverWhereItHasOne) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    for (const auto& [name, codec] : std::vector<std::pair<std::string, std::string>>{
             {"song.mp3", "png"}, {"song.m4a", "mjpeg"}}) {
        const auto song = folder / name;
        makeSongWithCover(song, folder / "cover.png", codec.c_str());
        if (HasFatalFailure()) {
            return;
        }
        const QImage cover = decodedThumbnail(song, soon());
        ASSERT_FALSE(cover.isNull()) << name;
        // 300 x 200 times 192 / 300 = 0.64 gives 192 x 128, whose middle is the pixel read below.
        // The colour limits are loose because the m4a cover is stored as lossy JPEG.
        EXPECT_EQ(cover.size(), QSize(192, 128)) << name;
        const QColor middle = cover.pixelColor(96, 64);
        EXPECT_GT(middle.red(), 200) << name;
        EXPECT_LT(middle.green(), 60) << name;
    }
    // Without a cover, the icon stays.
    test::makeTone(folder / "plain.mp3", 44100, 1);
    EXPECT_TRUE(decodedThumbnail(folder / "plain.mp3", soon()).isNull());
    EXPECT_TRUE(decodedThumbnail(test::dataFile("audio/audiokit_dish.wav"), soon()).isNull());
}

/// An EPUB book whose package names `coverItem` (an item of its manifest) as the cover.
std::string bookWithCover(const std::string& manifestItem, const std::string& cover) {
    // Both arguments are pasted into the package as they are, so each must be a complete XML
    // element or empty. The picture is encoded in memory and goes into the archive under
    // OEBPS/images.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    sized(300, 400, Qt::blue).save(&buffer, "PNG");
    // The EPUB container format wants the mimetype entry first, so it leads the list.
    std::vector<std::pair<std::string, std::string>> parts = {
        {"mimetype", "application/epub+zip"},
        {"META-INF/container.xml",
         "<container><rootfiles><rootfile full-path=\"OEBPS/book.opf\"/></rootfiles></container>"},
        {"OEBPS/book.opf",
         "<package><metadata>" + cover + "</metadata><manifest>" + manifestItem +
             "<item id=\"c\" href=\"c.xhtml\" media-type=\"application/xhtml+xml\"/>"
             "</manifest><spine><itemref idref=\"c\"/></spine></package>"},
        {"OEBPS/c.xhtml", "<html><body><p>Chapter</p></body></html>"},
        {"OEBPS/images/cover.png", png.toStdString()},
    };
    return zipBytes(parts);
}

TEST(DecodedThumbnail, AnEpubBookShowsTheCoverItNames) {
    TempFolder folder;
    // The href is relative to the package file, so it leads to OEBPS/images/cover.png. The
    // cover-image property is how EPUB 3 marks a cover.
    const std::string item =
        "<item id=\"i\" href=\"images/cover.png\" media-type=\"image/png\" "
        "properties=\"cover-image\"/>";
    const QImage cover =
        decodedThumbnail(folder.write("book.epub", bookWithCover(item, "")), soon());
    ASSERT_FALSE(cover.isNull());
    // 300 x 400 times 192 / 400 = 0.48.
    EXPECT_EQ(cover.size(), QSize(144, 192));
    const QColor middle = cover.pixelColor(72, 96);
    EXPECT_GT(middle.blue(), 200);
    EXPECT_LT(middle.red(), 60);
    // EPUB 2 names its cover in a meta element.
    const std::string plainItem =
        "<item id=\"i\" href=\"images/cover.png\" media-type=\"image/png\"/>";
    EXPECT_FALSE(decodedThumbnail(folder.write("old.epub", bookWithCover(plainItem,
                                                                         "<meta name=\"cover\" "
                                                                         "content=\"i\"/>")),
                                  soon())
                     .isNull());
    // Without a cover, or with one outside the book, the icon stays.
    EXPECT_TRUE(decodedThumbnail(folder.write("plain.epub", bookWithCover(plainItem, "")), soon())
                    .isNull());
    folder.write("beside.png", "not used");
    // From OEBPS, the first step up reaches the root of the book and the second leaves it, for the
    // folder the book lies in, where beside.png was just written.
    const std::string outside =
        "<item id=\"i\" href=\"../../beside.png\" media-type=\"image/png\" "
        "properties=\"cover-image\"/>";
    EXPECT_TRUE(decodedThumbnail(folder.write("outside.epub", bookWithCover(outside, "")), soon())
                    .isNull());
}

/// A thumbnail cache of its own, laid out as the freedesktop thumbnail standard says.
class Cache : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before any lookup, or the test would read the cache of the user who runs it.
        setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
        file_ = folder_.write("photo.png", "bytes");
        struct stat status {};
        stat(file_.c_str(), &status);
        // Whole seconds since the epoch, as text, the form in which an entry records its source's
        // time.
        mtime_ = QString::number(status.st_mtime);
        // Fully encoded, because the entry's file name is a hash of the URI: a space left as it is
        // would give another hash than "%20".
        uri_ = QUrl::fromLocalFile(QString::fromStdString(file_.string()))
                   .toString(QUrl::FullyEncoded);
    }
    void TearDown() override { unsetenv("XDG_CACHE_HOME"); }

    // The image is taken by value, since the two texts are added to it before it is saved.
    void store(const char* size, QImage image, const QString& uri, const QString& mtime) const {
        const QString folder =
            QString::fromStdString(cache_.path().string()) + "/thumbnails/" + size;
        QDir().mkpath(folder);
        image.setText("Thumb::URI", uri);
        image.setText("Thumb::MTime", mtime);
        // Hashed from the fixture's own uri_, not from the uri argument. An entry with a foreign
        // URI thus lands where the lookup for file_ finds it, and only the text inside gives it
        // away.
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
    // 256 x 128 times 192 / 256 = 0.75.
    EXPECT_EQ(cached.size(), QSize(192, 96));
    EXPECT_EQ(cached.pixelColor(10, 10), QColor(Qt::blue));
}

TEST_F(Cache, AStaleOrForeignEntryIsIgnored) {
    // Sixty seconds off the file's real time, with the right URI, so only the time can rule the
    // entry out.
    store("large", sized(256, 128, Qt::blue), uri_, QString::number(mtime_.toLongLong() - 60));
    EXPECT_TRUE(cachedThumbnail(file_).isNull());
    // Replaces the stale entry, as the file name is the same. The time is right now and only the
    // URI differs.
    store("large", sized(256, 128, Qt::blue), uri_ + "x", mtime_);
    EXPECT_TRUE(cachedThumbnail(file_).isNull());
}

TEST_F(Cache, TheSmallSizeServesWhenTheLargeIsMissing) {
    store("normal", sized(128, 128, Qt::green), uri_, mtime_);
    // Smaller than 192 and returned at its own size, not enlarged.
    EXPECT_EQ(cachedThumbnail(file_).size(), QSize(128, 128));
}

// A bare X session (openbox, LXDE) tells Qt of the "hicolor" theme alone, which holds no
// file-type icons; the hub still shows the type's icon from an installed theme.
TEST(WorkspaceIcon, NamesTheTypesIconFromAnInstalledTheme) {
    // Both names are set so that Qt has no other theme to fall back on by itself. They hold for
    // the whole process and are not put back afterwards.
    QIcon::setThemeName("hicolor");
    QIcon::setFallbackThemeName("hicolor");
    TempFolder folder;
    // An empty name for a plain text file is taken as a sign that no suitable theme is installed,
    // which is a matter of the machine and so skips the test.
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
        // Matched by extension alone, because every file here holds the same few bytes and its
        // content says nothing about its type.
        const QString own = QMimeDatabase()
                                .mimeTypeForFile(QString::fromStdString(file.string()),
                                                 QMimeDatabase::MatchExtension)
                                .iconName();
        const QString name = fileTypeIconName(file);
        EXPECT_TRUE(name == c.generic || name == own)
            << c.name << ": " << name.toStdString() << ", not " << c.generic;
        const QImage icon = fileTypeIcon(file, 116);
        // Loads whichever of the two accepted names was returned and compares pixels at the same
        // size, so the name and the picture cannot drift apart.
        EXPECT_EQ(icon,
                  QIcon::fromTheme(c.generic == name ? c.generic : own).pixmap(116, 116).toImage())
            << c.name << ": the named icon is the picture";
    }
}

TEST(WorkspaceIcon, GivesAPictureEvenWithoutAnIconTheme) {
    TempFolder folder;
    for (const char* name : {"photo.png", "film.mp4", "README"}) {
        // Only the presence of a picture is checked, since its look depends on the themes
        // installed. Unlike the test above, this one does not skip where there are none.
        const QImage icon = fileTypeIcon(folder.write(name, "bytes"), 116);
        EXPECT_FALSE(icon.isNull()) << name;
    }
}

}  // namespace
}  // namespace kelvo
