#include "CommandLineTexts.h"

#include <sstream>
#include <string_view>

namespace kelvo {

namespace {

constexpr std::size_t lineWidth = 79;
constexpr std::string_view choicesIndent = "      ";

std::string kindName(FileKind kind) {
    switch (kind) {
        case FileKind::image:
            return "Images";
        case FileKind::pdf:
            return "PDF files";
        case FileKind::document:
            return "Documents";
        case FileKind::video:
            return "Videos";
        case FileKind::audio:
            return "Sound files";
        case FileKind::unknown:
            break;
    }
    return "Other files";
}

// `words` apart by blanks after `first`, in lines shorter than the line width; the lines
// after the first begin with `indent`.
std::string wrapped(const std::vector<std::string>& words, const std::string& first,
                    const std::string& indent) {
    std::string text;
    std::string line = first;
    bool lineHasWord = false;
    for (const std::string& word : words) {
        if (lineHasWord && line.size() + 1 + word.size() > lineWidth) {
            text += line + "\n";
            line = indent;
            lineHasWord = false;
        }
        line += (lineHasWord ? " " : "") + word;
        lineHasWord = true;
    }
    return text + line + "\n";
}

}  // namespace

std::string helpText(const std::vector<KindChoices>& kinds) {
    std::ostringstream text;
    text << "Usage: " << programName << "\n"
         << "  or:  " << programName << " --open [--] FILE...\n"
         << "  or:  " << programName << " --options FILE...\n"
         << "  or:  " << programName << " --convert-test FILE OPTION\n"
         << "Converts files on this computer. Each result is a new file beside its source,\n"
         << "which is never changed.\n"
         << "\n"
         << "Without arguments it starts the tray application: select files in the file\n"
         << "manager, double-tap the chosen key or press Ctrl+Alt+C, and pick a format or an\n"
         << "action in the wheel around the pointer.\n"
         << "\n"
         << "  --open [--] FILE...         open the wheel for the files in the running tray\n"
         << "                              application, which starts if it is not running;\n"
         << "                              every argument after --open is a file\n"
         << "  --options FILE...           print what the wheel offers for the files, one id\n"
         << "                              and label a line: the formats, then the actions\n"
         << "  --convert-test FILE OPTION  convert FILE without any window and print\n"
         << "                              \"made: PATH\" for each file made, or one line\n"
         << "                              \"FAILED: why\"\n"
         << "  -h, --help                  print this help and exit\n"
         << "      --version               print the version and the licence and exit\n"
         << "\n"
         << "What each kind of file can become (the OPTION of --convert-test):\n";
    for (const KindChoices& kind : kinds) {
        std::vector<std::string> extensions;
        for (const std::string& extension : kind.extensions) {
            extensions.push_back("." + extension);
        }
        if (!extensions.empty()) {
            extensions.back() += "):";
        }
        std::vector<std::string> ids;
        for (const ConvertOption& option : kind.options) {
            ids.push_back(option.id);
        }
        text << wrapped(extensions, "  " + kindName(kind.kind) + " (", "    ")
             << wrapped(ids, std::string(choicesIndent), std::string(choicesIndent));
    }
    text << "A file is not offered its own format; an animated GIF is offered mp4 and webm\n"
         << "too, in place of heic and tiff.\n"
         << "\n"
         << "Exit status: 0 when it worked, " << failureStatus
         << " when a conversion or a file failed, " << usageStatus << "\n"
         << "when the command line is wrong.\n";
    return text.str();
}

std::string versionText() {
    return std::string(programName) +
           " (Kelvo Convert) " KELVO_VERSION
           "\n"
           "License " KELVO_LICENSE
           ": GNU GPL version 3 or later "
           "<https://www.gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string usageErrorText(const std::string& message) {
    return std::string(programName) + ": " + message + "\nTry '" + programName +
           " --help' for more information.\n";
}

std::string optionLines(const std::vector<ConvertOption>& options) {
    std::string lines;
    for (const ConvertOption& option : options) {
        lines += option.id + "\t" + option.label + "\n";
    }
    return lines;
}

}  // namespace kelvo
