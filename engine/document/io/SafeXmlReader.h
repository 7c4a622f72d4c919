#pragma once

// QXmlStreamReader for XML from outside: no document type declarations (so no entity
// tricks), bounded nesting, and every fault as one sentence.

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace kelvo {

class SafeXmlReader {
  public:
    explicit SafeXmlReader(const QByteArray& xml);

    /// Moves to the next start or end element or text; false at the end of the document.
    /// Throws ConvertError on malformed XML, a DTD or nesting beyond RichLimits::maxNesting.
    bool next();

    bool isStart() const { return xml_.isStartElement(); }
    bool isEnd() const { return xml_.isEndElement(); }
    bool isText() const { return xml_.isCharacters(); }

    /// The current element's qualified name ("w:p"), or its text.
    QStringView name() const { return xml_.qualifiedName(); }
    QStringView text() const { return xml_.text(); }
    /// The value of the attribute with qualified name `name`, empty when absent.
    QString attribute(QStringView name) const;
    int depth() const { return depth_; }

  private:
    QXmlStreamReader xml_;
    int depth_ = 0;
};

}  // namespace kelvo
