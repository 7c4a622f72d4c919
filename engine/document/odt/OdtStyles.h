#pragma once

// The styles of an OpenDocument text: character, paragraph, table, column and cell styles,
// list styles and page layouts, each named style laid over its parents.

#include <QByteArray>
#include <QColor>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextListFormat>
#include <QTextOption>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/document/model/ListNumbering.h"
#include "engine/document/model/ParagraphBorders.h"
#include "engine/document/model/RunLook.h"
#include "engine/document/model/SectionColumns.h"

namespace kelvo {

class SafeXmlReader;

/// The paragraph attributes a style states, each optional; lengths in points.
struct OdtParagraphLook {
    std::optional<Qt::Alignment> alignment;
    std::optional<double> top, bottom, left, right, firstLine;
    std::optional<std::pair<QTextBlockFormat::LineHeightTypes, double>> lineHeight;
    std::optional<bool> breakBefore, breakAfter;
    std::optional<bool> columnBreakBefore;
    std::optional<QColor> background;
    std::optional<QList<QTextOption::Tab>> tabs;  ///< positions in points
    std::optional<ParagraphBorders> borders;      ///< fo:border and its sides, fo:padding

    /// This look with every attribute that `over` states replaced by its value.
    OdtParagraphLook overlaidWith(const OdtParagraphLook& over) const;
    /// Sets on `format` what this look states.
    void applyTo(QTextBlockFormat& format) const;
};

/// One level of a list style.
struct OdtListLevel {
    QTextListFormat::Style style = QTextListFormat::ListDisc;
    QString prefix;
    QString suffix;
    /// The level as the printed copy counts it: every shown level's number, the start
    /// value, the indents and what follows the marker.
    ListLevel full;
};

/// A table cell's background and borders (in points, zero for none).
struct OdtCellLook {
    std::optional<QColor> background;
    double top = 0, bottom = 0, left = 0, right = 0;
    std::optional<double> padding;
};

/// A page layout: paper, margins, and the room its header and footer take from the body.
struct OdtPageLayout {
    std::optional<QSizeF> paper;
    std::optional<QMarginsF> margins;
    double headerRoom = 0;
    double footerRoom = 0;
    SectionColumns::Columns columns;  ///< of the body text
};

class OdtStyles {
  public:
    /// Reads font faces, styles, list styles, page layouts and master pages from one part
    /// (styles.xml or content.xml); a later part's style replaces an earlier one's.
    void load(const QByteArray& xml);

    RunLook look(const QString& name) const;
    int headingLevel(const QString& name) const;
    OdtParagraphLook paragraph(const QString& name) const;
    /// The list style a paragraph style names, empty for none.
    QString listStyleOf(const QString& paragraphStyle) const;
    const RunLook& defaults() const { return defaults_; }
    /// The definition of `level` (1 to 10) in list style `name`.
    OdtListLevel listLevel(const QString& name, int level) const;

    /// A column style's width in points, or its relative width (the number before "*").
    std::optional<double> columnWidth(const QString& name) const;
    std::optional<double> relativeColumnWidth(const QString& name) const;
    /// A table style's width in points.
    std::optional<double> tableWidth(const QString& name) const;
    OdtCellLook cell(const QString& name) const;

    /// The master page that a paragraph style starts, empty for none.
    QString masterPageOf(const QString& paragraphStyle) const;
    /// The page layout of master page `name` ("Standard" or the first when empty).
    OdtPageLayout pageLayoutOf(const QString& masterPage) const;
    /// The columns of section style `name` (text:section).
    SectionColumns::Columns sectionColumns(const QString& name) const;
    /// The master page used when the text names none.
    QString defaultMasterPage() const;

  private:
    struct Style {
        QString parent;
        RunLook look;
        OdtParagraphLook paragraph;
        int headingLevel = 0;
        QString listStyle;
        QString masterPage;
        std::optional<double> width;
        std::optional<double> relativeWidth;
        OdtCellLook cell;
        SectionColumns::Columns columns;
    };

    /// Where one load stands: the style, list style or page layout being read.
    struct Place {
        explicit Place(SafeXmlReader& xml) : reader(xml) {}

        SafeXmlReader& reader;
        QString style;
        QString list;
        int listLevel = 0;  // of the list level style being read, from 1
        QString layout;
        bool inDefault = false;  // in the default paragraph style
        bool inHeaderStyle = false;
        bool inFooterStyle = false;
        bool done = false;  // at the body, which comes after the styles
    };
    /// What an element does, by its qualified name, where it starts or ends.
    using ElementTable = std::unordered_map<QStringView, void (*)(OdtStyles&, Place&)>;
    static const ElementTable& startElements();
    static const ElementTable& endElements();
    static void readsListLevel(OdtStyles& styles, Place& place);
    static void readsLabelAlignment(OdtStyles& styles, Place& place);

    void readTextProperties(const SafeXmlReader& reader, RunLook& look);

    std::map<QString, QString> fontFaces_;
    std::map<QString, Style> styles_;
    std::map<QString, std::map<int, OdtListLevel>> lists_;
    std::map<QString, OdtPageLayout> pageLayouts_;
    std::map<QString, QString> masterPages_;  // name, page layout
    QString firstMasterPage_;
    RunLook defaults_;
};

}  // namespace kelvo
