/*
 * Reads list definitions in one pass and answers two kinds of question from them. Levels are
 * collected per abstract definition and per list, and once the XML ends they are merged into
 * complete per-list tables. The Qt list format is worked out on each request from the collected
 * levels, while the full numbering is looked up in the merged tables. Loading has to come first:
 * until then both lookups find nothing.
 */
#include "DocxNumbering.h"

#include <algorithm>

#include "DocxParagraphLook.h"
#include "engine/document/io/SafeXmlReader.h"
#include "engine/document/model/QtLengths.h"

namespace kelvo {

namespace {

constexpr int levels = listLevels;
// Word's own indents for a level that states none: half an inch a level, a quarter hanging.
constexpr double defaultIndentTwips = 720;
constexpr double defaultHangingTwips = 360;

// Bullets not recognised here, including an empty text, become a disc.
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

// Levels count from 0 but their placeholders from 1: level 2 gets the text "%3." and a left indent
// of 2160 twips, three steps of 720.
ListLevel defaultLevel(int level) {
    ListLevel defaults;
    defaults.text = QStringLiteral("%%1.").arg(level + 1);
    defaults.leftIndent = QtLengths::pixelsOfTwips(defaultIndentTwips * (level + 1));
    defaults.hanging = QtLengths::pixelsOfTwips(defaultHangingTwips);
    return defaults;
}

MarkerGap gapOf(const QString& value) {
    return value == u"space" ? MarkerGap::space
                             : (value == u"nothing" ? MarkerGap::nothing : MarkerGap::tab);
}

}  // namespace

void DocxNumbering::load(const QByteArray& xml) {
    if (xml.isEmpty()) {
        return;
    }
    SafeXmlReader reader(xml);
    // At most one of these two is set, since each opening element clears the other; that tells
    // whether a w:lvl belongs to an abstract definition or to a list's override.
    QString abstract, num;
    int overrideLevel = -1;  // of the w:lvlOverride being read
    Level* level = nullptr;  // the w:lvl being read
    int levelNumber = 0;
    DocxParagraphLook indents;
    bool inLevelRun = false;
    while (reader.next()) {
        const QStringView name = reader.name();
        if (reader.isEnd()) {
            // Indents are applied when the level closes, over the defaults it was given at its
            // start. A hanging indent arrives as a negative first-line indent, so it is negated
            // here; a positive first-line indent gives a hanging of 0.
            if (name == u"w:lvl" && level) {
                if (indents.leftIndent) {
                    level->full.leftIndent = std::max(*indents.leftIndent, 0.0);
                }
                if (indents.firstLineIndent) {
                    level->full.hanging = std::max(-*indents.firstLineIndent, 0.0);
                }
                level = nullptr;
            } else if (name == u"w:rPr") {
                inLevelRun = false;
            } else if (name == u"w:lvlOverride") {
                overrideLevel = -1;
            }
            continue;
        }
        if (!reader.isStart()) {
            continue;
        }
        const QString value = reader.attribute(u"w:val");
        if (name == u"w:abstractNum") {
            abstract = reader.attribute(u"w:abstractNumId");
            num.clear();
        } else if (name == u"w:num") {
            num = reader.attribute(u"w:numId");
            abstract.clear();
        } else if (name == u"w:abstractNumId" && !num.isEmpty()) {
            nums_[num].abstract = value;
        } else if (name == u"w:lvlOverride" && !num.isEmpty()) {
            overrideLevel = reader.attribute(u"w:ilvl").toInt();
        } else if (name == u"w:startOverride" && overrideLevel >= 0 && overrideLevel < levels) {
            // The level is -1 outside a w:lvlOverride, which keeps a stray w:startOverride from
            // being stored.
            nums_[num].startOverrides[overrideLevel] = std::max(value.toInt(), 0);
        } else if (name == u"w:lvl") {
            levelNumber = reader.attribute(u"w:ilvl").toInt();
            if (!num.isEmpty()) {
                // Inside a list the enclosing w:lvlOverride decides the level, whatever the w:lvl
                // itself states.
                levelNumber = overrideLevel;
            }
            // Cleared before the range check, so the children of a level out of range are skipped
            // below instead of landing in the previous one.
            level = nullptr;
            if (levelNumber >= 0 && levelNumber < levels &&
                (!abstract.isEmpty() || !num.isEmpty())) {
                // Pointers into a std::map stay valid while other entries are added, so this one
                // can be held until the level closes.
                level = abstract.isEmpty() ? &nums_[num].levels[levelNumber]
                                           : &abstractLevels_[abstract][levelNumber];
                // Defaults go in first and the level's children overwrite what they state. The
                // indents start afresh too, or those of the previous level would carry over.
                level->full = defaultLevel(levelNumber);
                indents = DocxParagraphLook();
            }
        } else if (!level) {
            continue;
        } else if (name == u"w:numFmt") {
            // Kept twice: the outer copy serves format(), the one in `full` the merged tables.
            level->format = value;
            level->full.format = value;
        } else if (name == u"w:lvlText") {
            level->text = value;
            level->full.text = value;
        } else if (name == u"w:start") {
            level->full.start = std::max(value.toInt(), 0);
        } else if (name == u"w:isLgl") {
            level->full.legal = value != u"0" && value != u"false";
        } else if (name == u"w:suff") {
            level->full.gap = gapOf(value);
        } else if (name == u"w:rPr") {
            // Fonts count only between the start and end of w:rPr, where the marker's own look is
            // given.
            inLevelRun = true;
        } else if (name == u"w:rFonts" && inLevelRun) {
            const QString family = reader.attribute(u"w:ascii");
            level->full.family = family.isEmpty() ? reader.attribute(u"w:hAnsi") : family;
        } else if (name == u"w:ind") {
            readParagraphProperty(reader, indents);
        }
    }
    finish();
}

// Fills each level of a list from the first source that has it: the list's own override, the
// abstract definition, then the defaults. An override replaces the whole level, so what it leaves
// unstated comes from the defaults and not from the abstract definition. Lists naming the same
// abstract definition get the same counter key.
void DocxNumbering::finish() {
    for (const auto& [id, num] : nums_) {
        Numbered numbered;
        numbered.counter = num.abstract;
        numbered.startOverrides = num.startOverrides;
        const auto definitions = abstractLevels_.find(num.abstract);
        for (int level = 0; level < levels; ++level) {
            numbered.levels[level] = defaultLevel(level);
            if (const auto own = num.levels.find(level); own != num.levels.end()) {
                numbered.levels[level] = own->second.full;
            } else if (definitions != abstractLevels_.end()) {
                if (const auto found = definitions->second.find(level);
                    found != definitions->second.end()) {
                    numbered.levels[level] = found->second.full;
                }
            }
        }
        numbered_.emplace(id, std::move(numbered));
    }
}

const DocxNumbering::Numbered* DocxNumbering::numbered(const QString& numId) const {
    const auto found = numbered_.find(numId);
    return found == numbered_.end() ? nullptr : &found->second;
}

std::optional<QTextListFormat> DocxNumbering::format(const QString& numId, int level) const {
    const auto num = nums_.find(numId);
    if (num == nums_.end() || level < 0 || level >= levels) {
        return std::nullopt;
    }
    const auto definitions = abstractLevels_.find(num->second.abstract);
    if (definitions == abstractLevels_.end()) {
        return std::nullopt;
    }
    const auto own = definitions->second.find(level);
    // A level the definition leaves out becomes an empty one, which ends up as a decimal number
    // followed by a full stop. A level that is defined as a number but has no text shows nothing,
    // hence the check on `own` below.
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
    // At level 1 the placeholder is "%2": "%1.%2)" gives the suffix ")" and no prefix, because
    // "%1." holds another placeholder. At level 0, "(%1)" gives "(" and ")".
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
