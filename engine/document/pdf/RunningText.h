#pragma once

// A header or footer: Qt HTML laid out across the column and drawn on every page, with the
// page fields filled in.

#include <QPainter>
#include <QPalette>
#include <QString>
#include <QTextDocument>
#include <memory>

namespace kelvo {

class RunningText {
  public:
    /// The longest header or footer drawn, in characters of HTML: one with page fields is
    /// read again for every page. A longer one is left out.
    static constexpr qsizetype maxHtmlLength = qsizetype{64} * 1024;

    /// `html` as kept in a PageFrame; its pictures are those of `body`. Laid out for
    /// `device` in a column `width` device pixels wide.
    RunningText(const QString& html, const QTextDocument& body, QPaintDevice& device, qreal width);
    ~RunningText();
    RunningText(const RunningText&) = delete;
    RunningText& operator=(const RunningText&) = delete;

    /// Whether there is nothing to draw: no words and no pictures, or too long to draw.
    bool isEmpty() const;

    /// Height in device pixels, with page numbers as wide as `pages`.
    qreal height(int pages);

    /// Draws the text for page `page` (from 1) of `pages` with its top left at `origin`.
    void draw(QPainter& painter, QPointF origin, int page, int pages, const QPalette& palette);

  private:
    void fill(int page, int pages);
    void setHtml(const QString& html);

    QString html_;
    bool hasFields_ = false;
    std::unique_ptr<QTextDocument> text_;
};

}  // namespace kelvo
