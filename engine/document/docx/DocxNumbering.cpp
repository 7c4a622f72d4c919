#include "DocxNumbering.h"

#include "engine/document/io/SafeXmlReader.h"

namespace kelvo {

namespace {

constexpr int levels = 9;

QTextListFormat::Style bulletStyle(const QString& text) {
    // Word's second and third levels: "o" in Courier New, and a small square.
    if (text == u"o" || text == u"◦" || text == u"○") {
        return QTextListFormat::ListCircle;
    }
    if (text == u"▪" || text == u"■" || text == u"\uF0A7") {
        return QTextListFormat::ListSquare;
    }
    return QTextListFormat::ListDisc;
}

QTextListFormat::Style numberStyle(const QString& format) {
    if (format == u"lowerLetter") {
        return QTextListFormat::ListLowerAlpha;
    }
    if (format == u"upperLetter") {
        return QTextListFormat::ListUpperAlpha;
    }
    if (format == u"lowerRoman") {
        return QTextListFormat::ListLowerRoman;
    }
    if (format == u"upperRoman") {
        return QTextListFormat::ListUpperRoman;
    }
    return QTextListFormat::ListDecimal;
}

}  // namespace

void DocxNumbering::load(const QByteArray& xml) {
    if (xml.isEmpty()) {
        return;
    }
    SafeXmlReader reader(xml);
    QString abstract, num;
    int level = -1;
    while (reader.next()) {
        if (!reader.isStart()) {
            continue;
        }
        const QStringView name = reader.name();
        const QString value = reader.attribute(u"w:val");
        if (name == u"w:abstractNum") {
            abstract = reader.attribute(u"w:abstractNumId");
            num.clear();
            level = -1;
        } else if (name == u"w:num") {
            num = reader.attribute(u"w:numId");
            abstract.clear();
        } else if (name == u"w:abstractNumId" && !num.isEmpty()) {
            abstractOfNum_[num] = value;
        } else if (name == u"w:lvl" && !abstract.isEmpty()) {
            level = reader.attribute(u"w:ilvl").toInt();
        } else if (!abstract.isEmpty() && level >= 0 && level < levels) {
            Level& definition = abstractLevels_[abstract][level];
            if (name == u"w:numFmt") {
                definition.format = value;
            } else if (name == u"w:lvlText") {
                definition.text = value;
            }
        }
    }
}

std::optional<QTextListFormat> DocxNumbering::format(const QString& numId, int level) const {
    const auto abstract = abstractOfNum_.find(numId);
    if (abstract == abstractOfNum_.end() || level < 0 || level >= levels) {
        return std::nullopt;
    }
    const auto definitions = abstractLevels_.find(abstract->second);
    if (definitions == abstractLevels_.end()) {
        return std::nullopt;
    }
    const auto own = definitions->second.find(level);
    const Level definition = own == definitions->second.end() ? Level{} : own->second;
    if (definition.format == u"none" ||
        (definition.format != u"bullet" && definition.text.isEmpty() &&
         own != definitions->second.end())) {
        return std::nullopt;
    }
    QTextListFormat format;
    format.setIndent(level + 1);
    if (definition.format == u"bullet") {
        format.setStyle(bulletStyle(definition.text));
        return format;
    }
    format.setStyle(numberStyle(definition.format));
    // Qt shows one number with what stands around it; "%1.%2." keeps the last level's.
    const QString placeholder = QStringLiteral("%%1").arg(level + 1);
    const qsizetype at = definition.text.lastIndexOf(placeholder);
    if (at >= 0) {
        // An outer level's number in front cannot be shown; what stands with it goes too.
        const QString prefix = definition.text.left(at);
        if (!prefix.contains(u'%')) {
            format.setNumberPrefix(prefix);
        }
        format.setNumberSuffix(definition.text.mid(at + placeholder.size()));
    } else {
        format.setNumberSuffix(QStringLiteral("."));
    }
    return format;
}

}  // namespace kelvo
