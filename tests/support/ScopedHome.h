#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"

namespace kelvo::test {

/// Gives the test a home folder of its own (HOME and XDG_CONFIG_HOME), so that the Downloads
/// fallback lands there; the environment is put back afterwards.
class ScopedHome : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes user-dirs.dirs with XDG_DOWNLOAD_DIR set to `value` ("$HOME/Fetched").
    void pointXdgDownloadsAt(const std::string& value);

    TempFolder home_;

  private:
    std::string savedHome_;
    std::string savedConfig_;
    bool hadConfig_ = false;
};

}  // namespace kelvo::test
