#include "ExecQuoting.h"

namespace kelvo {

QString execArgument(const QString& program) {
    // The Exec rules read the value as a key-file string first and split it into words after,
    // so the word is quoted for the split and then escaped for the string. A percent sign is
    // doubled so that it is no field code.
    QString word = doubleQuotedWord(program);
    word.replace('%', "%%");
    return keyFileValue(word);
}

QString doubleQuotedWord(const QString& text) {
    QString quoted = "\"";
    for (const QChar c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

QString shellWord(const QString& text) {
    QString quoted = text;
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

QString keyFileValue(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\r') {
            escaped += "\\r";
        } else {
            escaped += c;
        }
    }
    if (escaped.startsWith(' ')) {
        escaped.replace(0, 1, "\\s");
    }
    return escaped;
}

}  // namespace kelvo
