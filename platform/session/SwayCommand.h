#pragma once

#include <string>
#include <string_view>

namespace kelvo {

/// The bytes of one message of sway's IPC protocol: its magic, the payload's length and the
/// message type in this machine's byte order, then the payload.
std::string swayMessage(unsigned int type, std::string_view payload);

/// Runs one sway command (for example "seat - cursor move 0 0") through the IPC socket that
/// SWAYSOCK names and waits, at most `milliseconds`, for sway's reply; true when sway says it
/// succeeded, false when there is no such socket, sway did not answer in time or the command
/// failed (its criteria matched no window).
bool runSwayCommand(std::string_view command, int milliseconds);

/// True when sway's reply to a command (a JSON array of one result per command) says that
/// every command succeeded.
bool swaySucceeded(std::string_view reply);

}  // namespace kelvo
