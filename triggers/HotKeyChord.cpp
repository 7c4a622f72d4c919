/*
 * Turns the stored text of a hot key into the two forms that can register it: an X keysym with a
 * modifier mask, and a portal trigger string. The trigger is built from the X form, not from the
 * text, so both accept exactly the same chords. Nothing is kept between calls.
 */
#include "HotKeyChord.h"

#include <QKeySequence>
#include <QStringList>
#include <utility>

// Xlib's macros clash with Qt's names, so the X headers come after every Qt header.
#include <X11/X.h>
#include <X11/keysym.h>

namespace kelvo {

namespace {

std::optional<unsigned long> keysymOf(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Letters map to the lowercase keysyms, so Qt::Key_C gives XK_c; Shift travels only in the
        // modifier mask.
        return XK_a + static_cast<unsigned long>(key - Qt::Key_A);
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return XK_0 + static_cast<unsigned long>(key - Qt::Key_0);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return XK_F1 + static_cast<unsigned long>(key - Qt::Key_F1);
    }
    if (key == Qt::Key_Space) {
        return XK_space;
    }
    return std::nullopt;
}

}  // namespace

std::optional<HotKeys::KeyCombination> combinationOf(const QString& chord) {
    if (chord.isEmpty() || chord == noHotKeyValue) {
        return std::nullopt;
    }
    const QKeySequence sequence = QKeySequence::fromString(chord, QKeySequence::PortableText);
    // A text such as "Ctrl+K, Ctrl+C" parses to two chords and is refused here; the check also
    // guarantees that sequence[0] exists.
    if (sequence.count() != 1) {
        return std::nullopt;
    }
    const QKeyCombination combination = sequence[0];
    const auto keysym = keysymOf(combination.key());
    const Qt::KeyboardModifiers held = combination.keyboardModifiers();
    // Shift is missing from this mask on purpose: "Shift+F5" gives none, while "Ctrl+Shift+F5"
    // passes and keeps its ShiftMask below.
    if (!keysym || !(held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return std::nullopt;
    }
    unsigned int modifiers = 0;
    modifiers |= held & Qt::ControlModifier ? ControlMask : 0U;
    modifiers |= held & Qt::AltModifier ? Mod1Mask : 0U;
    modifiers |= held & Qt::ShiftModifier ? ShiftMask : 0U;
    modifiers |= held & Qt::MetaModifier ? Mod4Mask : 0U;
    return HotKeys::KeyCombination{*keysym, modifiers};
}

std::optional<QString> portalTriggerOf(const QString& chord) {
    const auto combination = combinationOf(chord);
    if (!combination) {
        return std::nullopt;
    }
    QStringList parts;
    const std::pair<unsigned int, const char*> modifiers[] = {
        {ControlMask, "CTRL"}, {Mod1Mask, "ALT"}, {ShiftMask, "SHIFT"}, {Mod4Mask, "LOGO"}};
    // The table fixes the order of the parts, so "Alt+Ctrl+C" also becomes "CTRL+ALT+c".
    for (const auto& [mask, name] : modifiers) {
        if ((combination->modifiers & mask) != 0) {
            parts << name;
        }
    }
    const unsigned long key = combination->keysym;
    if (key >= XK_a && key <= XK_z) {
        parts << QString(QChar(static_cast<char16_t>('a' + (key - XK_a))));
    } else if (key >= XK_0 && key <= XK_9) {
        parts << QString::number(key - XK_0);
    } else if (key >= XK_F1 && key <= XK_F12) {
        parts << "F" + QString::number(key - XK_F1 + 1);
    } else {
        // Space is the only keysym left from keysymOf; a key added there needs its own branch
        // here, or it would be written as "space".
        parts << "space";
    }
    return parts.join('+');
}

}  // namespace kelvo
