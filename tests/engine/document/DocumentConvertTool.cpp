// document-convert IN OUT: reads IN with RichFormats::read and writes OUT (.docx, .rtf or
// .txt). Used by bench/richtext.sh to time the readers and writers on their own.

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>
#include <fstream>

#include "engine/core/ConvertError.h"
#include "engine/document/RichFormats.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: document-convert IN OUT\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::string out = argv[2];
    try {
        QTextDocument text;
        kelvo::RichFormats::read(argv[1], text);
        std::string bytes;
        if (out.ends_with(".docx")) {
            bytes = kelvo::RichFormats::docxBytes(text);
        } else if (out.ends_with(".rtf")) {
            bytes = kelvo::RichFormats::rtfBytes(text);
        } else {
            bytes = text.toPlainText().toStdString();
        }
        std::ofstream(out, std::ios::binary) << bytes;
    } catch (const kelvo::ConvertError& error) {
        std::fprintf(stderr, "FAILED: %s\n", error.what());
        return 1;
    }
    return 0;
}
