#include "LongLines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <vector>

namespace kelvo::LongLines {

namespace {

// A piece ends at the last space in its final quarter, else exactly at the limit (never
// between the halves of a surrogate pair).
int pieceLength(const QString& characters, int from) {
    const int limit = maxBlockLength;
    for (int length = limit; length > limit * 3 / 4; --length) {
        if (characters.at(from + length - 1).isSpace()) {
            return length;
        }
    }
    return characters.at(from + limit - 1).isHighSurrogate() ? limit - 1 : limit;
}

}  // namespace

void breakForLayout(QTextDocument& text) {
    // Break positions first, last to first: inserting moves every later position.
    std::vector<int> breaks;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QString characters = block.text();
        for (int from = 0; characters.size() - from > maxBlockLength;) {
            from += pieceLength(characters, from);
            breaks.push_back(block.position() + from);
        }
    }
    // In one edit block the cursor does not lay out the line it stands in at every move.
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) {
        cursor.setPosition(*at);
        cursor.insertBlock();
    }
    cursor.endEditBlock();
}

}  // namespace kelvo::LongLines
