#pragma once

// Styled text printed to a PDF in a test's own folder.

#include <gtest/gtest.h>

#include <QTextDocument>
#include <filesystem>
#include <string>

#include "PdfProbe.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {

/// Tests that look into printed PDFs: skipped without poppler-utils, with a folder of their own.
class PrintedPdfTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!popplerToolsInstalled()) {
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdfimages) is not installed";
        }
    }

    TempFolder folder_;
};

/// Prints `text` with ConvertEngine::printPDF to `name` in `folder`; the path written.
std::filesystem::path printed(QTextDocument& text, const std::filesystem::path& folder,
                              const std::string& name = "printed.pdf");

/// Paragraphs "<tag>0001 and more words" to "<tag><count> ...", each `words` words long.
QString numberedParagraphsHtml(const QString& tag, int count, int words = 12);

}  // namespace kelvo::test
