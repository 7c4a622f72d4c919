#include "DisplayNumbers.h"

#include <filesystem>
#include <mutex>
#include <random>
#include <set>

namespace kelvo::test {

namespace {

// Below are the numbers people and other tools pick by hand (:0, :1, :99); the top stays
// clear of what an X server would listen on over TCP (6000 + number < 65536).
constexpr int firstNumber = 1000;
constexpr int lastNumber = 59000;

bool held(int number) {
    const std::string text = std::to_string(number);
    std::error_code ignored;
    return std::filesystem::exists("/tmp/.X11-unix/X" + text, ignored) ||
           std::filesystem::exists("/tmp/.X" + text + "-lock", ignored);
}

}  // namespace

std::vector<std::string> xvfbDisplayArguments(int number, int fd) {
    return {":" + std::to_string(number), "-displayfd", std::to_string(fd)};
}

int unusedDisplayNumber() {
    static std::mutex guard;
    static std::set<int> used;
    static std::mt19937 draw{std::random_device{}()};
    const std::lock_guard lock(guard);
    std::uniform_int_distribution<int> numbers(firstNumber, lastNumber);
    int number = numbers(draw);
    while (used.contains(number) || held(number)) {
        number = numbers(draw);
    }
    used.insert(number);
    return number;
}

}  // namespace kelvo::test
