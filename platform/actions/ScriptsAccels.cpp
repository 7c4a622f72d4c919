/*
 * Edits the text of scripts-accels line by line, without touching the disk. Adding compares
 * accelerators in their normal spelling, so a binding the user spelled differently still counts as
 * taken. Removing compares whole lines with ourLine, so a line that differs in any character
 * stays.
 */
#include "ScriptsAccels.h"

#include <QStringList>

#include "platform/DesktopWords.h"

namespace kelvo::ScriptsAccels {

namespace {

constexpr const char* ourAccelerator = "<Control><Alt>c";

// The accelerator of a binding line, or "" for a comment or a line that binds nothing.
QString acceleratorOf(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(';')) {
        return {};
    }
    const qsizetype space = trimmed.indexOf(' ');
    // A line of a single word names no script and so binds nothing.
    return space > 0 ? trimmed.left(space) : QString();
}

QString modifierName(QString name) {
    name = name.toLower();
    if (name == "ctrl" || name == "control" || name == "primary") {
        return "control";
    }
    if (name == "mod1") {
        return "alt";
    }
    return name;
}

}  // namespace

QString ourLine() {
    return QString(ourAccelerator) + ' ' + DesktopWords::convertWithKelvo;
}

// For "<Primary><Mod1>C" the modifiers become control and alt, are sorted, and give
// "<alt><control>c".
QString normalAccelerator(const QString& accelerator) {
    QStringList modifiers;
    qsizetype at = 0;
    while (at < accelerator.size() && accelerator[at] == '<') {
        const qsizetype end = accelerator.indexOf('>', at);
        // An unclosed '<' ends the modifiers, and the rest is taken as the key.
        if (end < 0) {
            break;
        }
        modifiers << modifierName(accelerator.mid(at + 1, end - at - 1));
        at = end + 1;
    }
    modifiers.sort();
    modifiers.removeDuplicates();
    QString normal;
    for (const QString& modifier : modifiers) {
        normal += '<' + modifier + '>';
    }
    return normal + accelerator.mid(at).toLower();
}

QString withOurLine(const QString& text) {
    const QString ours = normalAccelerator(ourAccelerator);
    for (const QString& line : text.split('\n')) {
        const QString accelerator = acceleratorOf(line);
        if (!accelerator.isEmpty() && normalAccelerator(accelerator) == ours) {
            return text;
        }
    }
    QString added = text;
    // A last line without a line break gets one first, or ours would run on from it.
    if (!added.isEmpty() && !added.endsWith('\n')) {
        added += '\n';
    }
    return added + ourLine() + '\n';
}

QString withoutOurLine(const QString& text) {
    QStringList lines = text.split('\n');
    lines.removeAll(ourLine());
    return lines.join('\n');
}

}  // namespace kelvo::ScriptsAccels
