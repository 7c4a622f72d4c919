#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"

namespace kelvo::test {

/// Gives the test a home folder of its own (HOME, XDG_CONFIG_HOME and XDG_DATA_HOME), so that
/// the Downloads fallback and every file written for the user land there; the environment is
/// put back afterwards.
class ScopedHome : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes user-dirs.dirs with XDG_DOWNLOAD_DIR set to `value` ("$HOME/Fetched").
    void pointXdgDownloadsAt(const std::string& value);

    TempFolder home_;

  private:
    /// Each variable set, with its value before (none when it was not set).
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace kelvo::test
