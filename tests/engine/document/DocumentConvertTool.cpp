// document-convert IN OUT: reads IN with readDocument and writes OUT (.docx, .rtf or
// .txt). Used by bench/richtext.sh to time the readers and writers on their own.

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>
#include <fstream>

#include "engine/core/ConvertError.h"
#include "engine/document/DocumentConverter.h"
#include "engine/document/docx/DocxWriter.h"
#include "engine/document/rtf/RtfWriter.h"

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
        kelvo::readDocument(argv[1], text);
        std::string bytes;
        if (out.ends_with(".docx")) {
            bytes = kelvo::DocxWriter::bytes(text);
        } else if (out.ends_with(".rtf")) {
            bytes = kelvo::RtfWriter::bytes(text);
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
