/*
 * Turns a legacy form field into the single piece of text that stands for it. One pass over the
 * field's elements gathers the state of a check box or drop-down, and the answer is picked only
 * after the last of them, so their order inside the box or list does not matter.
 */
#include "DocxFormFields.h"

#include <vector>

namespace kelvo::DocxFormFields {

namespace {

constexpr size_t maxEntries = 25;  // Word's own limit of a drop-down's entries

// An on-off attribute: absent or anything but "0", "false" and "off" is on.
bool on(const SafeXmlReader& reader) {
    const QString value = reader.attribute(u"w:val");
    return value != u"0" && value != u"false" && value != u"off";
}

}  // namespace

std::optional<QString> shownOf(SafeXmlReader& reader) {
    bool checkBox = false;
    std::optional<bool> checked;
    bool byDefault = false;
    bool dropDown = false;
    int chosen = 0;
    std::vector<QString> entries;
    const int depth = reader.depth();
    // Stops once the depth falls below that of the starting element, so nothing after the field is
    // consumed.
    while (reader.next() && reader.depth() >= depth) {
        if (!reader.isStart()) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == u"w:checkBox") {
            checkBox = true;
        } else if (checkBox && name == u"w:checked") {
            checked = on(reader);
        } else if (checkBox && name == u"w:default") {
            byDefault = on(reader);
        } else if (name == u"w:ddList") {
            dropDown = true;
        } else if (dropDown && name == u"w:result") {
            chosen = reader.attribute(u"w:val").toInt();
        } else if (dropDown && name == u"w:listEntry" && entries.size() < maxEntries) {
            entries.push_back(reader.attribute(u"w:val"));
        }
    }
    if (checkBox) {
        // A stated w:checked wins over w:default, even when it says off; with neither, the box is
        // unticked.
        return QString(QChar(checked.value_or(byDefault) ? checkedBox : uncheckedBox));
    }
    if (dropDown && !entries.empty()) {
        // The result counts from 0: with three entries, 2 picks the last, while 3 or -1 falls back
        // to the first.
        return chosen >= 0 && static_cast<size_t>(chosen) < entries.size() ? entries[chosen]
                                                                           : entries.front();
    }
    return std::nullopt;
}

}  // namespace kelvo::DocxFormFields
