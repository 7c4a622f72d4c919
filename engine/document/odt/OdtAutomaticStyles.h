#pragma once

// The automatic styles of one OpenDocument part: each distinct paragraph, run, list, table,
// column and cell look of the text becomes one named style, written once.

#include <QString>
#include <QXmlStreamWriter>
#include <map>
#include <vector>

#include "engine/document/model/RichModel.h"

namespace kelvo {

class OdtAutomaticStyles {
  public:
    /// `prefix` sets the part's style names apart from another part's ("" or "M").
    explicit OdtAutomaticStyles(QString prefix) : prefix_(std::move(prefix)) {}

    /// The style of `paragraph`, based on the heading style of its level or on Standard.
    /// `masterPage` names the page the paragraph starts, empty for none.
    QString paragraph(const RichParagraph& paragraph, const QString& masterPage = {});
    /// The style of `run`; empty when it looks as the paragraph's text does.
    QString run(const RichRun& run);
    /// The list style of the list `item` belongs to.
    QString list(const RichListItem& item);
    /// A table's style of `width` points.
    QString table(double width);
    /// A column's style of `width` points.
    QString column(double width);
    /// A cell's style: its border and background.
    QString cell(double borderWidth, const QColor& borderColour,
                 const std::optional<QColor>& background);
    /// The style every picture frame shares.
    QString pictureFrame();

    /// The office:automatic-styles element.
    void write(QXmlStreamWriter& xml) const;
    /// The styles alone, for an office:automatic-styles element that holds others too.
    void writeStyles(QXmlStreamWriter& xml) const;

  private:
    struct Style {
        QString family;
        QString parent;
        QString masterPage;
        /// Element name to its attributes, in order.
        std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> properties;
        bool operator<(const Style& other) const;
    };

    QString named(const char* stem, Style style);

    QString prefix_;
    std::map<Style, QString> styles_;
    std::vector<std::pair<QString, Style>> ordered_;
    std::map<int, QString> lists_;
    std::vector<std::pair<QString, RichListItem>> listStyles_;
    std::map<QString, int> counts_;
};

}  // namespace kelvo
