#pragma once

// Looking at the runs of styled text in tests.

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

namespace kelvo::test {

/// How one run of styled text should look.
struct RunLook {
    QString run;  ///< text that starts inside the run
    double size;
    bool bold;
    bool italic;
    bool monospaced;
    QString link;  ///< empty when the run carries none
};

/// The attributes of the first character of the first occurrence of `run`.
inline QTextCharFormat formatOfRun(const QTextDocument& text, const QString& run) {
    const QTextCursor found = text.find(run);
    if (found.isNull()) {
        ADD_FAILURE() << "no run " << run.toStdString();
        return {};
    }
    QTextCursor at(const_cast<QTextDocument*>(&text));
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

}  // namespace kelvo::test
