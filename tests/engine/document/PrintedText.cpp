/*
 * Prints a text document to a PDF through ConvertEngine, and builds HTML of numbered filler
 * paragraphs to print.
 */
#include "PrintedText.h"

#include "engine/document/pdf/PdfPrinter.h"

namespace kelvo::test {

std::filesystem::path printed(QTextDocument& text, const std::filesystem::path& folder,
                              const std::string& name) {
    std::filesystem::path file = folder / name;
    ConvertEngine::printPDF(text, file);
    return file;
}

QString numberedParagraphsHtml(const QString& tag, int count, int words) {
    static const QStringList filler = {u"alpha"_qs, u"beta"_qs, u"gamma"_qs, u"delta"_qs,
                                       u"epsilon"_qs};
    QString html;
    for (int index = 1; index <= count; ++index) {
        // Four digits keep one number from being the start of another up to 9999: P0001, P0010.
        html += u"<p>"_qs + tag + QString::number(index).rightJustified(4, u'0');
        // The tagged number is the first word, so 12 words take 11 fillers. Paragraph 1 starts
        // with "gamma", paragraph 2 with "delta".
        for (int word = 1; word < words; ++word) {
            html += u' ' + filler[(index + word) % filler.size()];
        }
        html += u"</p>"_qs;
    }
    return html;
}

}  // namespace kelvo::test
