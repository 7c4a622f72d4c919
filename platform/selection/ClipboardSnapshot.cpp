
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <set>

// Qt first: Xlib defines macros that Qt headers refuse.
#include <X11/Xatom.h>
#include "ClipboardSnapshot.h"

namespace kelvo {

namespace x11 {

namespace {

constexpr long chunkLongs = 1 << 20;
constexpr qsizetype largestFormat = 64 << 20;

struct FreeX {
    void operator()(void* data) const { XFree(data); }
};

/// Reads and deletes a property; none when it is missing.
std::optional<std::pair<Atom, QByteArray>> takeProperty(Display* display, Window window,
                                                        Atom property) {
    QByteArray bytes;
    Atom type = None;
    long offset = 0;
    while (true) {
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* raw = nullptr;
        if (XGetWindowProperty(display, window, property, offset, chunkLongs, False,
                               AnyPropertyType, &type, &format, &count, &after, &raw) != Success) {
            return std::nullopt;
        }
        const std::unique_ptr<unsigned char, FreeX> data(raw);
        if (type == None) {
            return std::nullopt;
        }
        // Format 32 items are longs in memory.
        const int itemSize = format == 32 ? static_cast<int>(sizeof(long)) : format / 8;
        bytes.append(reinterpret_cast<const char*>(data.get()),
                     static_cast<qsizetype>(count) * itemSize);
        if (after == 0) {
            break;
        }
        offset += static_cast<long>(count * format / 32);
    }
    XDeleteProperty(display, window, property);
    return std::pair{type, bytes};
}

}  // namespace

std::optional<QByteArray> clipboardAs(Display* display, Window receiver, const char* target,
                                      Clock::time_point deadline) {
    const Atom clipboard = atom(display, "CLIPBOARD");
    const Atom property = atom(display, "KELVO_SELECTION");
    const Atom incremental = atom(display, "INCR");
    XConvertSelection(display, clipboard, atom(display, target), property, receiver, CurrentTime);
    const auto notified = waitForEvent(display, deadline, [&](const XEvent& event) {
        return event.type == SelectionNotify && event.xselection.requestor == receiver &&
               event.xselection.selection == clipboard;
    });
    if (!notified || notified->xselection.property == None) {
        return std::nullopt;
    }
    auto answer = takeProperty(display, receiver, property);
    if (!answer) {
        return std::nullopt;
    }
    if (answer->first != incremental) {
        return answer->second;
    }
    // INCR: the owner writes one piece after each deletion; an empty piece ends it.
    QByteArray whole;
    while (true) {
        const auto piece = waitForEvent(display, deadline, [&](const XEvent& event) {
            return event.type == PropertyNotify && event.xproperty.window == receiver &&
                   event.xproperty.atom == property && event.xproperty.state == PropertyNewValue;
        });
        if (!piece) {
            return std::nullopt;
        }
        const auto part = takeProperty(display, receiver, property);
        if (!part || part->second.isEmpty()) {
            return whole;
        }
        whole.append(part->second);
        if (whole.size() > largestFormat) {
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
    const auto targets = clipboardAs(display, receiver, "TARGETS", deadline);
    if (!targets) {
        return snapshot;
    }
    static const std::set<std::string> meta = {"TARGETS",        "MULTIPLE", "TIMESTAMP",
                                               "SAVE_TARGETS",   "DELETE",   "INSERT_SELECTION",
                                               "INSERT_PROPERTY"};
    const auto* atoms = reinterpret_cast<const long*>(targets->constData());
    const qsizetype count = targets->size() / static_cast<qsizetype>(sizeof(long));
    for (qsizetype i = 0; i < count; ++i) {
        const std::string name = atomName(display, static_cast<Atom>(atoms[i]));
        if (name.empty() || meta.contains(name)) {
            continue;
        }
        if (auto bytes = clipboardAs(display, receiver, name.c_str(), deadline)) {
            snapshot.formats.emplace_back(name, std::move(*bytes));
        }
    }
    return snapshot;
}

}  // namespace x11

void restoreClipboard(const ClipboardSnapshot& snapshot) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!snapshot.owned || snapshot.formats.empty()) {
        clipboard->clear();
        return;
    }
    auto data = std::make_unique<QMimeData>();
    std::optional<QString> text;
    for (const auto& [name, bytes] : snapshot.formats) {
        if (name == "UTF8_STRING") {
            text = QString::fromUtf8(bytes);
        } else if ((name == "STRING" || name == "TEXT") && !text) {
            text = QString::fromLatin1(bytes);
        } else if (name.starts_with("text/plain")) {
            if (!text) {
                text = QString::fromUtf8(bytes);
            }
        } else if (name.find('/') != std::string::npos) {
            data->setData(QString::fromStdString(name), bytes);
        }
    }
    if (text) {
        data->setText(*text);
    }
    // The clipboard takes the data and deletes it when it is replaced.
    clipboard->setMimeData(data.release());
}

}  // namespace kelvo
