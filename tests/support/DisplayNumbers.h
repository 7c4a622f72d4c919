#pragma once

#include <string>
#include <vector>

namespace kelvo::test {

/// The Xvfb arguments that open display `number` and write its number on `fd` once it
/// accepts clients.
std::vector<std::string> xvfbDisplayArguments(int number, int fd);

/// A display number for a new X server that no server on this machine holds and this process
/// has not used. Xvfb left to choose (-displayfd alone) takes the lowest free number, which
/// hands a display that just ended to the next test at once: a program of the ended test that
/// connects late (a file manager the application opened) then shows its window, and takes the
/// focus, on that other test's screen. Drawn at random from a wide range, so that other test
/// processes rarely meet the same number either.
int unusedDisplayNumber();

/// How often a session tries another number when its X server did not start on the one drawn
/// (another server took it meanwhile).
inline constexpr int displayAttempts = 5;

}  // namespace kelvo::test
