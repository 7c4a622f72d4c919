// What desktops and software centres read of an install: the desktop entry and the AppStream
// metainfo under the application's id, checked by their own validators, and the symbolic icon
// that takes the panel's colour.

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <set>
#include <sstream>

#include "app/TrayIcon.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

constexpr const char* applicationId = "org.kelvo.Convert";

std::filesystem::path tool(const char* name) {
    return QStandardPaths::findExecutable(name).toStdString();
}

class InstalledMetadata : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto install =
            test::runProgram(KELVO_CMAKE_COMMAND,
                             {"--install", KELVO_BUILD_DIR, "--prefix", prefix.path().string()});
        ASSERT_EQ(install.exitStatus, 0) << install.standardError;
    }

    std::filesystem::path metainfo() const {
        return prefix / "share/metainfo" / (std::string(applicationId) + ".metainfo.xml");
    }
    std::filesystem::path desktopEntry() const {
        return prefix / "share/applications" / (std::string(applicationId) + ".desktop");
    }

    test::TempFolder prefix;
};

TEST_F(InstalledMetadata, TheValidatorsFindNothingToSay) {
    for (const char* name : {"appstreamcli", "desktop-file-validate"}) {
        ASSERT_FALSE(tool(name).empty())
            << name << " is not installed (appstream, desktop-file-utils)";
    }
    const auto entry = test::runProgram(tool("desktop-file-validate"), {desktopEntry().string()});
    EXPECT_EQ(entry.exitStatus, 0) << entry.standardOutput << entry.standardError;
    EXPECT_EQ(entry.standardOutput + entry.standardError, "");

    const auto validation =
        test::runProgram(tool("appstreamcli"),
                         {"validate", "--pedantic", "--no-net", "--no-color", metainfo().string()});
    EXPECT_EQ(validation.exitStatus, 0) << validation.standardOutput << validation.standardError;
    // The one remark left is the capital in the id, which is the D-Bus name's own spelling.
    std::set<std::string> remarks;
    std::istringstream lines(validation.standardOutput);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > 2 && line[1] == ':' &&
            std::string("EWIP").find(line[0]) != std::string::npos) {
            remarks.insert(line);
        }
    }
    EXPECT_EQ(remarks,
              std::set<std::string>{"P: org.kelvo.Convert:5: cid-contains-uppercase-letter "
                                    "org.kelvo.Convert"})
        << validation.standardOutput;
}

TEST_F(InstalledMetadata, TheMetainfoNamesWhatTheInstallHolds) {
    QFile file(QString::fromStdString(metainfo().string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    const QDomElement component = document.documentElement();
    EXPECT_EQ(component.firstChildElement("id").text(), applicationId);
    EXPECT_EQ(component.firstChildElement("project_license").text(), "GPL-3.0-or-later");
    // The desktop entry it launches, the program and the D-Bus name it provides are installed.
    EXPECT_EQ(component.firstChildElement("launchable").text().toStdString(),
              desktopEntry().filename().string());
    EXPECT_TRUE(std::filesystem::exists(desktopEntry()));
    const QDomElement provides = component.firstChildElement("provides");
    EXPECT_TRUE(std::filesystem::exists(prefix / "bin" /
                                        provides.firstChildElement("binary").text().toStdString()));
    QFile service(QString::fromStdString(
        (prefix / "share/dbus-1/services" / (std::string(applicationId) + ".service")).string()));
    ASSERT_TRUE(service.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(service.readAll())
                    .contains("\nName=" + provides.firstChildElement("dbus").text() + "\n"));
    // The newest release is this version; the screenshots are the README's pictures.
    EXPECT_EQ(
        component.firstChildElement("releases").firstChildElement("release").attribute("version"),
        KELVO_VERSION);
    int screenshots = 0;
    for (QDomElement shot =
             component.firstChildElement("screenshots").firstChildElement("screenshot");
         !shot.isNull(); shot = shot.nextSiblingElement("screenshot")) {
        const QString url = shot.firstChildElement("image").text();
        const QString picture = url.mid(url.indexOf("/docs/images/") + 1);
        EXPECT_TRUE(url.startsWith("https://")) << url.toStdString();
        EXPECT_TRUE(std::filesystem::exists(KELVO_SOURCE_DIR "/" + picture.toStdString()))
            << url.toStdString();
        ++screenshots;
    }
    EXPECT_GE(screenshots, 2);
    EXPECT_FALSE(component.firstChildElement("content_rating").isNull());
}

// Every shape of the symbolic icon is a fill in the foreground colour, nothing drawn in a
// colour of its own and no outline, since desktops recolour fills only.
TEST(SymbolicIcon, IsDrawnInTheForegroundColourAlone) {
    QFile file(KELVO_SOURCE_DIR "/app/icons/kelvo-convert-symbolic.svg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    int shapes = 0;
    bool foregroundGroup = false;
    while (!svg.atEnd()) {
        svg.readNext();
        if (!svg.isStartElement()) {
            continue;
        }
        const auto attributes = svg.attributes();
        if (svg.name() == QLatin1String("g")) {
            foregroundGroup = attributes.value("class") == QLatin1String("ColorScheme-Text") &&
                              attributes.value("fill") == QLatin1String("currentColor");
        }
        if (svg.name() == QLatin1String("path") || svg.name() == QLatin1String("rect")) {
            ++shapes;
            EXPECT_TRUE(foregroundGroup);
            EXPECT_FALSE(attributes.hasAttribute("fill")) << "a colour of its own";
            EXPECT_FALSE(attributes.hasAttribute("stroke")) << "an outline";
            EXPECT_FALSE(attributes.hasAttribute("style"));
        }
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_GT(shapes, 0);
}

// On a dark panel the tray shows the symbolic icon in the panel's own text colour.
TEST(SymbolicIcon, TakesTheTextColourOfADarkPanel) {
    for (const QColor text : {QColor(255, 255, 255), QColor(120, 220, 255), QColor(255, 200, 40)}) {
        QPalette panel(QColor(30, 30, 30));
        panel.setColor(QPalette::WindowText, text);
        const QImage image =
            trayIcon(panel).pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 255) {
                    ++opaque;
                    EXPECT_EQ(pixel.rgb(), text.rgb()) << x << "," << y;
                }
            }
        }
        // The shapes cover a good part of the icon.
        EXPECT_GT(opaque, 64 * 64 / 5) << text.name().toStdString();
    }
}

}  // namespace
}  // namespace kelvo
