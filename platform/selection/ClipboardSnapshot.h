#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "XConnection.h"

namespace kelvo {

/// What the clipboard held: every offered format's bytes under its X target name, or nothing
/// when the clipboard had no owner.
struct ClipboardSnapshot {
    bool owned = false;
    std::vector<std::pair<std::string, QByteArray>> formats;
};

namespace x11 {

/// The bytes of the CLIPBOARD converted to `target`, or none when the owner refuses or does
/// not answer by `deadline`. Large answers sent in pieces (INCR) are joined.
std::optional<QByteArray> clipboardAs(Display* display, Window receiver, const char* target,
                                      Clock::time_point deadline);

/// Reads every format the clipboard offers.
ClipboardSnapshot snapshotClipboard(Display* display, Window receiver, Clock::time_point deadline);

}  // namespace x11

/// Gives the clipboard back what the snapshot held. Main thread (the application then owns
/// the clipboard and answers for it).
void restoreClipboard(const ClipboardSnapshot& snapshot);

}  // namespace kelvo
