/*
 * Builds what the command line prints as complete strings, each ending in a newline, and leaves
 * the printing to the caller. English texts are marked for translation where they stand and looked
 * up only when a text is built, so the translations must be loaded before these functions are
 * called. Translated prose is then cut into words and wrapped again, because its length differs
 * from language to language. Program names, option ids and the licence line bypass the lookup.
 */
#include "CommandLineTexts.h"

#include <QtGlobal>
#include <string_view>

namespace kelvo {

namespace {

constexpr std::size_t lineWidth = 79;
constexpr std::string_view choicesIndent = "      ";
// Where the descriptions of the options begin.
constexpr std::size_t descriptionColumn = 30;

// Holds the English source texts, not translated ones: the table is built at compile time, before
// a language is known, and optionHelpLines() looks them up.
struct OptionHelp {
    const char* names;
    const char* description;
};

// Printed in this order. The blanks before "--version" put it under "--help", behind the width of
// "-h, ".
constexpr OptionHelp optionHelps[] = {
    {QT_TRANSLATE_NOOP("Kelvo", "--open [--] FILE..."),
     QT_TRANSLATE_NOOP("Kelvo",
                       "open the wheel for the files in the running tray application, which "
                       "starts if it is not running; every argument after --open is a file")},
    {QT_TRANSLATE_NOOP("Kelvo", "--options FILE..."),
     QT_TRANSLATE_NOOP("Kelvo",
                       "print what the wheel offers for the files, one id and label a "
                       "line: the formats, then the actions")},
    {QT_TRANSLATE_NOOP("Kelvo", "--convert-test FILE OPTION"),
     QT_TRANSLATE_NOOP("Kelvo",
                       "convert FILE without any window and print \"made: PATH\" for "
                       "each file made, or one line \"FAILED: why\"")},
    {"-h, --help", QT_TRANSLATE_NOOP("Kelvo", "print this help and exit")},
    {"    --version", QT_TRANSLATE_NOOP("Kelvo", "print the version and the licence and exit")},
};

std::string inUserLanguage(const char* english) {
    return translated(std::string(english));
}

std::string kindName(FileKind kind) {
    // There is no default case, so that a compiler can warn when a new kind has no name here.
    // Unknown kinds leave the switch for the general name below.
    switch (kind) {
        case FileKind::image:
            return inUserLanguage(QT_TRANSLATE_NOOP("Kelvo", "Images"));
        case FileKind::pdf:
            return inUserLanguage(QT_TRANSLATE_NOOP("Kelvo", "PDF files"));
        case FileKind::document:
            return inUserLanguage(QT_TRANSLATE_NOOP("Kelvo", "Documents"));
        case FileKind::video:
            return inUserLanguage(QT_TRANSLATE_NOOP("Kelvo", "Videos"));
        case FileKind::audio:
            return inUserLanguage(QT_TRANSLATE_NOOP("Kelvo", "Sound files"));
        case FileKind::unknown:
            break;
    }
    return inUserLanguage(QT_TRANSLATE_NOOP("Kelvo", "Other files"));
}

// The width of UTF-8 text on a terminal: one column a character (the languages shipped have
// no double-width ones).
std::size_t widthOf(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a character and add nothing: "é" is the two bytes C3
        // A9 and counts as one column.
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return width;
}

// Line breaks count as blanks and runs of them yield no empty words, so where a translation breaks
// its lines has no effect on the output.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no blank after it to push it in the loop.
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// `words` apart by blanks after `first`, in lines shorter than the line width; the lines
// after the first begin with `indent`.
std::string wrapped(const std::vector<std::string>& words, const std::string& first,
                    const std::string& indent) {
    std::string text;
    std::string line = first;
    bool lineHasWord = false;
    for (const std::string& word : words) {
        // A line may fill all 79 columns: 70 columns, a blank and a word of 8 still fit, a word of
        // 9 moves on. A line without a word is never broken off, so a word too long for any line
        // is put out whole instead of leaving an empty line before it.
        if (lineHasWord && widthOf(line) + 1 + widthOf(word) > lineWidth) {
            text += line + "\n";
            line = indent;
            lineHasWord = false;
        }
        // The first word follows the prefix or indent without a blank, so `first` has to bring its
        // own spacing, as "  Images (" does.
        line += (lineHasWord ? " " : "") + word;
        lineHasWord = true;
    }
    return text + line + "\n";
}

std::string paragraph(const std::string& text) {
    return wrapped(wordsOf(text), "", "");
}

// An option and its description, in the description column (on a line of its own when the
// option is as wide as the column).
std::string optionHelpLines(const OptionHelp& option) {
    const std::string indent(descriptionColumn, ' ');
    const std::string names = "  " + inUserLanguage(option.names);
    const std::vector<std::string> words = wordsOf(inUserLanguage(option.description));
    // At least two blanks must part the option from its description. "--convert-test FILE OPTION"
    // is 28 columns wide with its indent, and 28 + 2 just fits into 30. The check also keeps the
    // unsigned subtraction below from going under zero.
    if (widthOf(names) + 2 > descriptionColumn) {
        return names + "\n" + wrapped(words, indent, indent);
    }
    // Padded by columns, not bytes, since a translated option name may hold characters of several
    // bytes.
    return wrapped(words, names + std::string(descriptionColumn - widthOf(names), ' '), indent);
}

}  // namespace

std::string helpText(const std::vector<KindChoices>& kinds) {
    const std::string program = programName;
    // Not passed through paragraph(), which would join these lines into one. The program's name
    // fills every %1.
    std::string text =
        filledIn(inUserLanguage(QT_TRANSLATE_NOOP("Kelvo",
                                                  "Usage: %1\n"
                                                  "  or:  %1 --open [--] FILE...\n"
                                                  "  or:  %1 --options FILE...\n"
                                                  "  or:  %1 --convert-test FILE OPTION\n")),
                 {program});
    text +=
        paragraph(inUserLanguage(QT_TRANSLATE_NOOP("Kelvo",
                                                   "Converts files on this computer. Each result "
                                                   "is a new file beside its source, which is "
                                                   "never changed.")));
    text += "\n";
    text += paragraph(inUserLanguage(QT_TRANSLATE_NOOP(
        "Kelvo",
        "Without arguments it starts the tray application: select files in the file "
        "manager, double-tap the chosen key or press Ctrl+Alt+C, and pick a format or "
        "an action in the wheel around the pointer.")));
    text += "\n";
    for (const OptionHelp& option : optionHelps) {
        text += optionHelpLines(option);
    }
    text += "\n";
    text += paragraph(inUserLanguage(QT_TRANSLATE_NOOP(
        "Kelvo", "What each kind of file can become (the OPTION of --convert-test):")));
    for (const KindChoices& kind : kinds) {
        std::vector<std::string> extensions;
        for (const std::string& extension : kind.extensions) {
            extensions.push_back("." + extension);
        }
        // The closing mark is glued to the last extension so that wrapping can't part them: png
        // and jpg give "(.png .jpg):". The check is needed because back() must not be called on an
        // empty list.
        if (!extensions.empty()) {
            extensions.back() += "):";
        }
        std::vector<std::string> ids;
        for (const ConvertOption& option : kind.options) {
            ids.push_back(option.id);
        }
        // Two separate calls, so that the ids start on a line of their own. Extensions that run
        // over are indented by four blanks, the ids by six.
        text += wrapped(extensions, "  " + kindName(kind.kind) + " (", "    ") +
                wrapped(ids, std::string(choicesIndent), std::string(choicesIndent));
    }
    text += paragraph(
        inUserLanguage(QT_TRANSLATE_NOOP("Kelvo",
                                         "A file is not offered its own format; an animated GIF is "
                                         "offered mp4 and webm too, in place of heic and tiff.")));
    text += "\n";
    // The numbers come from the constants the header declares, so the help follows when they
    // change.
    text += paragraph(filledIn(inUserLanguage(QT_TRANSLATE_NOOP("Kelvo",
                                                                "Exit status: 0 when it worked, %1 "
                                                                "when a conversion or a file "
                                                                "failed, %2 when the command line "
                                                                "is wrong.")),
                               {std::to_string(failureStatus), std::to_string(usageStatus)}));
    return text;
}

std::string versionText() {
    // The name, the version and the licence's own line stay as they are in every language.
    return std::string(programName) +
           " (Kelvo Convert) " KELVO_VERSION
           "\n"
           "License " KELVO_LICENSE
           ": GNU GPL version 3 or later "
           "<https://www.gnu.org/licenses/gpl.html>.\n" +
           inUserLanguage(
               QT_TRANSLATE_NOOP("Kelvo",
                                 "This is free software: you are free to change and redistribute "
                                 "it.")) +
           "\n" +
           inUserLanguage(QT_TRANSLATE_NOOP(
               "Kelvo", "There is NO WARRANTY, to the extent permitted by law.")) +
           "\n";
}

std::string usageErrorText(const Sentence& message) {
    const std::string program = programName;
    return program + ": " + message.translated() + "\n" +
           filledIn(
               inUserLanguage(QT_TRANSLATE_NOOP("Kelvo", "Try '%1 --help' for more information.")),
               {program}) +
           "\n";
}

// The id stays untranslated because it is the OPTION that --convert-test takes; only the label
// follows the user's language. No options give an empty string.
std::string optionLines(const std::vector<ConvertOption>& options) {
    std::string lines;
    for (const ConvertOption& option : options) {
        lines += option.id + "\t" + translated(option.label) + "\n";
    }
    return lines;
}

}  // namespace kelvo
