#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "platform/x11/XConnection.h"

namespace kelvo {

/// One format the clipboard offered, as its owner sent it.
struct ClipboardFormat {
    Atom target = None;
    Atom type = None;
    int format = 8;  ///< 8, 16 or 32 bits an item; 32-bit items are longs in memory
    QByteArray bytes;
};

/// What the clipboard held: every offered format, or nothing when it had no owner.
struct ClipboardSnapshot {
    bool owned = false;
    std::vector<ClipboardFormat> formats;
};

namespace x11 {

/// The CLIPBOARD converted to `target`, or none when the owner refuses or does not answer by
/// `deadline`. Large answers sent in pieces (INCR) are joined.
std::optional<ClipboardFormat> clipboardAs(Display* display, Window receiver, Atom target,
                                           Clock::time_point deadline);

/// Reads every format the clipboard offers.
ClipboardSnapshot snapshotClipboard(Display* display, Window receiver, Clock::time_point deadline);

}  // namespace x11

/// Gives the clipboard back what the snapshot held: a thread of its own owns the CLIPBOARD and
/// answers for it until another program takes it. An unowned snapshot leaves it unowned.
void restoreClipboard(ClipboardSnapshot snapshot);

}  // namespace kelvo
