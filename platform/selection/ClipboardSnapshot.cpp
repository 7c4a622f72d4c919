/*
 * Saves the formats on the X clipboard and later serves them again under a new owner.
 * snapshotClipboard reads the TARGETS list and converts the clipboard to its entries through
 * clipboardAs, which lets the owner write into a property of the receiver window and collects it
 * with takeProperty. restoreClipboard hands the snapshot to a detached thread, where keep takes
 * the ownership on its own connection and answer writes the stored bytes into the requestor's
 * property.
 */
#include "ClipboardSnapshot.h"

#include <set>
#include <string>
#include <thread>

#include <X11/Xatom.h>

#include "engine/core/FreeWith.h"

namespace kelvo {

namespace x11 {

namespace {

constexpr long chunkLongs = 1 << 20;
constexpr qsizetype largestFormat = 64 << 20;

using XBytes = Owned<unsigned char, XFree>;

// Xlib hands over 32-bit items as longs, so on 64-bit Linux an item takes 8 bytes, while formats 8
// and 16 take 1 and 2.
int itemSize(int format) {
    return format == 32 ? static_cast<int>(sizeof(long)) : format / 8;
}

/// Reads and deletes a property; none when it is missing.
std::optional<ClipboardFormat> takeProperty(Display* display, Window window, Atom property) {
    ClipboardFormat read;
    long offset = 0;
    while (true) {
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* raw = nullptr;
        // Offset and length count 32-bit units, so one round reads up to 4 MiB. The property is
        // not deleted here, as later rounds may still need it.
        if (XGetWindowProperty(display, window, property, offset, chunkLongs, False,
                               AnyPropertyType, &read.type, &read.format, &count, &after,
                               &raw) != Success) {
            return std::nullopt;
        }
        const XBytes data(raw);
        if (read.type == None) {
            return std::nullopt;
        }
        read.bytes.append(reinterpret_cast<const char*>(data.get()),
                          static_cast<qsizetype>(count) * itemSize(read.format));
        if (after == 0) {
            break;
        }
        // Moves on by 32-bit units whatever the format: 4194304 items of 8 bits and 1048576 items
        // of 32 bits both advance it by 1048576.
        offset += static_cast<long>(count * read.format / 32);
    }
    // In an INCR transfer this deletion tells the owner to write the next piece, so it comes after
    // the whole property is read.
    XDeleteProperty(display, window, property);
    return read;
}

}  // namespace

std::optional<ClipboardFormat> clipboardAs(Display* display, Window receiver, Atom target,
                                           Clock::time_point deadline) {
    const Atom clipboard = atom(display, "CLIPBOARD");
    const Atom property = atom(display, "KELVO_SELECTION");
    XConvertSelection(display, clipboard, target, property, receiver, CurrentTime);
    const auto notified = waitForEvent(display, deadline, [&](const XEvent& event) {
        return event.type == SelectionNotify && event.xselection.requestor == receiver &&
               event.xselection.selection == clipboard;
    });
    if (!notified || notified->xselection.property == None) {
        return std::nullopt;
    }
    auto answer = takeProperty(display, receiver, property);
    if (!answer || answer->type != atom(display, "INCR")) {
        if (answer) {
            answer->target = target;
        }
        return answer;
    }
    // INCR: the owner writes one piece after each deletion; an empty piece ends it.
    ClipboardFormat whole{target, None, 8, {}};
    while (true) {
        // Our own deletions raise PropertyNotify too, with the state PropertyDelete; waiting for
        // PropertyNewValue passes them over.
        const auto piece = waitForEvent(display, deadline, [&](const XEvent& event) {
            return event.type == PropertyNotify && event.xproperty.window == receiver &&
                   event.xproperty.atom == property && event.xproperty.state == PropertyNewValue;
        });
        if (!piece) {
            return std::nullopt;
        }
        const auto part = takeProperty(display, receiver, property);
        if (!part || part->bytes.isEmpty()) {
            return whole;
        }
        // The first property had the type INCR; the real type and format come with the pieces.
        whole.type = part->type;
        whole.format = part->format;
        whole.bytes.append(part->bytes);
        if (whole.bytes.size() > largestFormat) {
            return std::nullopt;
        }
    }
}

ClipboardSnapshot snapshotClipboard(Display* display, Window receiver, Clock::time_point deadline) {
    ClipboardSnapshot snapshot;
    if (XGetSelectionOwner(display, atom(display, "CLIPBOARD")) == None) {
        return snapshot;
    }
    snapshot.owned = true;
    // One deadline covers this and all the conversions below, so a slow owner may leave later
    // formats out.
    const auto targets = clipboardAs(display, receiver, atom(display, "TARGETS"), deadline);
    if (!targets || targets->format != 32) {
        return snapshot;
    }
    // These name the protocol's own requests rather than data; DELETE, for one, would ask the
    // owner to delete the selected contents.
    static const std::set<std::string> meta = {"TARGETS",        "MULTIPLE", "TIMESTAMP",
                                               "SAVE_TARGETS",   "DELETE",   "INSERT_SELECTION",
                                               "INSERT_PROPERTY"};
    const auto* atoms = reinterpret_cast<const long*>(targets->bytes.constData());
    // Atoms are 32-bit items and so longs here: with 8-byte longs, 24 bytes hold 3 targets.
    const qsizetype count = targets->bytes.size() / static_cast<qsizetype>(sizeof(long));
    for (qsizetype i = 0; i < count; ++i) {
        const Atom target = static_cast<Atom>(atoms[i]);
        const std::string name = atomName(display, target);
        if (name.empty() || meta.contains(name)) {
            continue;
        }
        if (auto format = clipboardAs(display, receiver, target, deadline)) {
            snapshot.formats.push_back(std::move(*format));
        }
    }
    return snapshot;
}

namespace {

/// A server timestamp of now: the time of a property change on our own window.
Time serverTime(Display* display, Window window) {
    const Atom property = atom(display, "KELVO_TIMESTAMP");
    // Appending no bytes still counts as a change, so the server sends a PropertyNotify with its
    // time. The window must have PropertyChangeMask selected, or the wait runs out after a second
    // and CurrentTime is used.
    XChangeProperty(display, window, property, XA_STRING, 8, PropModeAppend, nullptr, 0);
    const auto changed =
        waitForEvent(display, Clock::now() + std::chrono::seconds(1), [&](const XEvent& event) {
            return event.type == PropertyNotify && event.xproperty.window == window &&
                   event.xproperty.atom == property;
        });
    return changed ? changed->xproperty.time : CurrentTime;
}

bool answer(Display* display, const XSelectionRequestEvent& request,
            const ClipboardSnapshot& snapshot, Time owned) {
    // Old clients may send None as the property; the target then names it, and keep must make the
    // same choice in its reply.
    const Atom property = request.property == None ? request.target : request.property;
    const auto send = [&](Atom type, int format, const void* data, int items) {
        XChangeProperty(display, request.requestor, property, type, format, PropModeReplace,
                        static_cast<const unsigned char*>(data), items);
        return true;
    };
    if (request.target == atom(display, "TARGETS")) {
        std::vector<long> targets = {static_cast<long>(atom(display, "TARGETS")),
                                     static_cast<long>(atom(display, "TIMESTAMP"))};
        for (const ClipboardFormat& format : snapshot.formats) {
            targets.push_back(static_cast<long>(format.target));
        }
        return send(XA_ATOM, 32, targets.data(), static_cast<int>(targets.size()));
    }
    if (request.target == atom(display, "TIMESTAMP")) {
        const long time = static_cast<long>(owned);
        return send(XA_INTEGER, 32, &time, 1);
    }
    // Larger answers would need INCR; a clipboard that big is left unanswered.
    const long largest =
        std::max(XExtendedMaxRequestSize(display), XMaxRequestSize(display)) * 4 - 1024;
    // The limit is in bytes, worked out from request sizes in 4-byte units: 65535 units give
    // 262140 - 1024 = 261116 bytes.
    for (const ClipboardFormat& format : snapshot.formats) {
        if (format.target == request.target && format.bytes.size() <= largest) {
            // XChangeProperty counts items, not bytes: with 8-byte longs, 24 bytes of format 32 go
            // out as 3 items.
            return send(format.type, format.format, format.bytes.constData(),
                        static_cast<int>(format.bytes.size() / itemSize(format.format)));
        }
    }
    return false;
}

/// Owns the clipboard with the snapshot until another program takes it.
void keep(const ClipboardSnapshot& snapshot) {
    // The server drops the ownership when this connection closes, so leaving this function also
    // gives up the clipboard.
    const Connection connection = openConnection();
    Display* display = connection.get();
    if (!display) {
        return;
    }
    const HelperWindow owner(display);
    const Atom clipboard = atom(display, "CLIPBOARD");
    const Time owned = serverTime(display, owner.id());
    XSetSelectionOwner(display, clipboard, owner.id(), owned);
    // The server ignores a claim older than the last change of owner, so success is checked by
    // asking.
    if (XGetSelectionOwner(display, clipboard) != owner.id()) {
        return;
    }
    const auto farAhead = Clock::now() + std::chrono::hours(24 * 365);
    while (true) {
        const auto event = waitForEvent(display, farAhead, [](const XEvent& event) {
            return event.type == SelectionRequest || event.type == SelectionClear;
        });
        if (!event || event->type == SelectionClear) {
            return;
        }
        const XSelectionRequestEvent& request = event->xselectionrequest;
        // The requestor matches the reply to its request by these echoed fields.
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.time = request.time;
        // The data must be in the property before the SelectionNotify goes out, since the
        // requestor reads it on that event.
        const bool answered =
            request.selection == clipboard && answer(display, request, snapshot, owned);
        reply.xselection.property =
            answered ? (request.property == None ? request.target : request.property) : None;
        XSendEvent(display, request.requestor, False, NoEventMask, &reply);
        XFlush(display);
    }
}

}  // namespace

}  // namespace x11

void restoreClipboard(ClipboardSnapshot snapshot) {
    // There was no owner to stand in for, so the clipboard is cleared and no thread is started.
    if (!snapshot.owned) {
        const x11::Connection connection = x11::openConnection();
        if (connection) {
            XSetSelectionOwner(connection.get(), x11::atom(connection.get(), "CLIPBOARD"), None,
                               CurrentTime);
            XFlush(connection.get());
        }
        return;
    }
    // The thread lives as long as it owns the clipboard; it needs nothing of ours.
    std::thread([snapshot = std::move(snapshot)] { x11::keep(snapshot); }).detach();
}

}  // namespace kelvo
