/*
 * Finds files under KELVO_TEST_DATA_DIR and copies them to where a test can change them.
 */
#include "TestData.h"

#include <gtest/gtest.h>

namespace kelvo::test {

std::filesystem::path dataFile(std::string_view relative) {
    std::filesystem::path file = std::filesystem::path(KELVO_TEST_DATA_DIR) / relative;
    if (!std::filesystem::is_regular_file(file)) {
        // ADD_FAILURE does not stop the test, so the path is still returned.
        ADD_FAILURE() << "the test data file " << file << " is missing";
    }
    return file;
}

std::filesystem::path copyOfDataFile(std::string_view relative, const std::filesystem::path& file) {
    std::filesystem::copy_file(dataFile(relative), file);
    // copy_file takes over the source's permissions, so a copy of a read-only file would be
    // read-only too.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    return file;
}

}  // namespace kelvo::test
