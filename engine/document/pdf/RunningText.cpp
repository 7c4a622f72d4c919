/*
 * Keeps a header or footer as a small document of its own and paints it for one page at a time.
 * The constructor prepares the layout and reads the HTML once; height and draw first go through
 * fill, which reads it again with the numbers put in if it has page fields. The document therefore
 * holds the numbers of the latest call.
 */
#include "RunningText.h"

#include <QAbstractTextDocumentLayout>

#include "BlockIndents.h"
#include "Ligatures.h"
#include "engine/document/model/PageFrame.h"

namespace kelvo {

namespace {

// A header's pictures are resources of the document it heads; it never loads one itself.
class FrameDocument : public QTextDocument {
  public:
    // Only a reference is kept, so `body` must outlive this document.
    explicit FrameDocument(const QTextDocument& body) : body_(body) {}

  protected:
    QVariant loadResource(int type, const QUrl& name) override {
        return body_.resource(type, name);
    }

  private:
    const QTextDocument& body_;
};

}  // namespace

RunningText::RunningText(const QString& html, const QTextDocument& body, QPaintDevice& device,
                         qreal width)
    : html_(html.size() <= maxHtmlLength ? html : QString()),
      hasFields_(html_.contains(QChar(PageFrame::pageNumberField)) ||
                 html_.contains(QChar(PageFrame::pageCountField))),
      text_(std::make_unique<FrameDocument>(body)) {
    text_->setUndoRedoEnabled(false);
    text_->setDefaultFont(body.defaultFont());
    // Must come before setHtml, which passes this device on to BlockIndents.
    text_->documentLayout()->setPaintDevice(&device);
    text_->setDocumentMargin(0);
    text_->setTextWidth(width);
    setHtml(html_);
}

RunningText::~RunningText() = default;

bool RunningText::isEmpty() const {
    const bool noWords = text_->toPlainText().trimmed().isEmpty();
    return text_->isEmpty() ||
           (noWords && !html_.contains(QLatin1String("<img"), Qt::CaseInsensitive));
}

qreal RunningText::height(int pages) {
    fill(pages, pages);
    return text_->size().height();
}

void RunningText::draw(QPainter& painter, QPointF origin, int page, int pages,
                       const QPalette& palette) {
    fill(page, pages);
    painter.save();
    painter.translate(origin);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette;
    text_->documentLayout()->draw(&painter, context);
    painter.restore();
}

void RunningText::fill(int page, int pages) {
    // Without fields the text is the same on each page, and the constructor's reading serves them
    // all.
    if (!hasFields_) {
        return;
    }
    // The fields are replaced in a copy, so html_ still has them for the next page.
    QString html = html_;
    html.replace(QChar(PageFrame::pageNumberField), QString::number(page));
    html.replace(QChar(PageFrame::pageCountField), QString::number(pages));
    setHtml(html);
}

void RunningText::setHtml(const QString& html) {
    text_->setHtml(html);
    // Reading HTML replaces the whole content, so these adjustments are made again after each
    // reading.
    restoreTabStops(html, *text_);
    Ligatures::leaveOut(*text_);
    BlockIndents::scaleTo(*text_, *text_->documentLayout()->paintDevice());
}

}  // namespace kelvo
