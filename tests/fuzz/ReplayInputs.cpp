// Feeds every kept input of one fuzz target through its entry point: the seeds and each
// crash that fuzzing found, so that a fixed fault stays fixed.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(FuzzInputs, KELVO_FUZZ_TARGET_ID) {
    const std::filesystem::path folder = KELVO_FUZZ_INPUTS;
    if (!std::filesystem::is_directory(folder)) {
        GTEST_SKIP() << "no kept inputs in " << folder;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().filename().string());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}
