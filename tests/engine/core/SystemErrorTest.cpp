// System errors reach the user as sentences of their own, naming the file, and never in the
// system's wording.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/ConvertError.h"

namespace kelvo {
namespace {

TEST(SystemError, AFullDiskOrQuotaHasOneSentence) {
    // Both errors are tried by both routes, as a plain errno and as the code carried by a
    // filesystem exception, and have to end in the same sentence.
    for (const int error : {ENOSPC, EDQUOT}) {
        EXPECT_EQ(ConvertError::fromErrno(error, "report.pdf").message(),
                  "There is no room left on the disk for report.pdf");
        const std::filesystem::filesystem_error failure(
            "write", std::error_code(error, std::system_category()));
        EXPECT_EQ(ConvertError::fromSystem(failure.code(), "report.pdf").message(),
                  "There is no room left on the disk for report.pdf");
    }
}

TEST(SystemError, NoErrorShowsTheSystemsOwnText) {
    // Numbers without an error of their own get a generic text from strerror, and that must not
    // show either.
    for (int error = 1; error < 134; ++error) {
        const std::string systemText = std::strerror(error);
        const std::string named = ConvertError::fromErrno(error, "report.pdf").message();
        const std::string unnamed = ConvertError::fromErrno(error).message();
        SCOPED_TRACE(systemText);
        // An empty message would pass the searches below without saying anything.
        EXPECT_FALSE(named.empty());
        EXPECT_EQ(named.find(systemText), std::string::npos) << named;
        EXPECT_EQ(unnamed.find(systemText), std::string::npos) << unnamed;
        EXPECT_EQ(unnamed.find("report.pdf"), std::string::npos) << unnamed;
    }
}

TEST(SystemError, AnUnnamedErrorIsNamedAtTheBoundaryAndOthersStayAsTheyAre) {
    // Naming an error late gives the same result as naming it where it happened, so code that
    // doesn't know the file can leave the name out.
    for (const int error : {ENOSPC, EIO, ENOENT, EINVAL}) {
        EXPECT_EQ(ConvertError::fromErrno(error).namedFor("song.mp3"),
                  ConvertError::fromErrno(error, "song.mp3"));
    }
    EXPECT_EQ(ConvertError::fromErrno(ENOSPC).message(),
              "There is no room left on the disk for this file");
    // A library that passed on the system's text is caught at the boundary too.
    EXPECT_EQ(ConvertError("No space left on device").namedFor("clip.mov").message(),
              "There is no room left on the disk for clip.mov");
    // System text without a sentence of its own is replaced by the general one, not passed on.
    EXPECT_EQ(ConvertError("Invalid argument").namedFor("clip.mov").message(),
              "I couldn't convert clip.mov");
    // This sentence names no file either, but it isn't the system's text, so it stays word for
    // word.
    const ConvertError own("This video has no sound");
    EXPECT_EQ(own.namedFor("song.mp3"), own);
    // Already named: naming it again changes nothing.
    const ConvertError named = ConvertError::fromErrno(ENOSPC, "a.txt");
    // The first name wins: the message still says a.txt, so an outer boundary can't put a
    // different file in its place.
    EXPECT_EQ(named.namedFor("b.txt"), named);
}

}  // namespace
}  // namespace kelvo
