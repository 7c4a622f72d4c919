#include "CssLengths.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/document/model/QtLengths.h"

namespace kelvo::CssLengths {

namespace {

constexpr double pointsPerPixel = 1 / QtLengths::pixelsPerPoint;
// Headings nested in headings double at each level; past this they are no larger.
constexpr double maxHeadingPoints = 1000;
// Nothing on a page is sensibly larger; a hostile 1e300px stays a finite number.
constexpr double largestLength = 100'000;

// What a length in a declaration's value means.
enum class Target {
    fontSize,    // the whole value is a font size
    font,        // the shorthand: its first size is the font's, one after "/" a line height
    lineHeight,  // a multiple or % stays one
    length,      // any other length: % stays a share of the containing block
};

struct KeywordSize {
    QStringView name;
    double points;
};

// CSS's absolute size keywords, from 9px to 48px.
constexpr std::array<KeywordSize, 8> keywordSizes = {{
    {u"xx-small", 6.75},
    {u"x-small", 7.5},
    {u"small", 9.75},
    {u"medium", 12},
    {u"large", 13.5},
    {u"x-large", 18},
    {u"xx-large", 24},
    {u"xxx-large", 36},
}};
// "smaller" and "larger" step by CSS's usual factor.
constexpr double relativeStep = 1.2;

std::optional<double> keywordPoints(QStringView word, double parent) {
    for (const KeywordSize& size : keywordSizes) {
        if (word.compare(size.name, Qt::CaseInsensitive) == 0) {
            return size.points;
        }
    }
    if (word.compare(u"smaller", Qt::CaseInsensitive) == 0) {
        return parent / relativeStep;
    }
    if (word.compare(u"larger", Qt::CaseInsensitive) == 0) {
        return parent * relativeStep;
    }
    return std::nullopt;
}

// A length in points; nothing for a unit that has no fixed size here (% of a block, vw).
// `own` is the font size em and ex refer to.
std::optional<double> pointsOf(double number, QStringView unit, double own, double root,
                               bool percentOfFont) {
    const auto is = [&](QStringView name) { return unit.compare(name, Qt::CaseInsensitive) == 0; };
    if (is(u"px")) {
        return number * pointsPerPixel;
    }
    if (is(u"pt")) {
        return number;
    }
    if (is(u"pc")) {
        return number * 12;
    }
    if (is(u"in")) {
        return number * 72;
    }
    if (is(u"cm")) {
        return number * 72 / 2.54;
    }
    if (is(u"mm")) {
        return number * 72 / 25.4;
    }
    if (is(u"q")) {
        return number * 72 / 101.6;
    }
    if (is(u"em")) {
        return number * own;
    }
    if (is(u"rem")) {
        return number * root;
    }
    if (is(u"ex") || is(u"ch")) {
        return number * own / 2;
    }
    if (unit == u"%" && percentOfFont) {
        return number * own / 100;
    }
    return std::nullopt;
}

QString numberText(double value) {
    value = std::clamp(value, -largestLength, largestLength);
    return QString::number(value, 'g', 6);
}

bool isTokenBoundary(QChar c) {
    return c.isSpace() || c == u',' || c == u'/' || c == u'(' || c == u')' || c == u'!';
}

bool isIdentifierCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'#' || c == u'.';
}

// Past the quoted string that opens at `at`.
qsizetype afterString(QStringView text, qsizetype at) {
    const QChar quote = text[at];
    for (qsizetype i = at + 1; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;
        } else if (text[i] == quote) {
            return i + 1;
        }
    }
    return text.size();
}

// Past the `close` that matches the `open` at `at`, strings and comments skipped: the end of a
// function's parentheses or of a rule's block.
qsizetype afterClosing(QStringView text, qsizetype at, QChar open, QChar close) {
    int depth = 0;
    for (qsizetype i = at; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            i = afterString(text, i) - 1;
        } else if (c == u'/' && i + 1 < text.size() && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(u"*/", i + 2);
            i = end < 0 ? text.size() : end + 1;
        } else if (c == open) {
            ++depth;
        } else if (c == close && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

qsizetype afterParentheses(QStringView text, qsizetype at) {
    return afterClosing(text, at, u'(', u')');
}

// The value with its lengths rewritten for `target`; `own` is the element's font size, which
// em in a margin refers to, and `parent` the one a font size's em and % refer to.
QString rewrittenValue(QStringView value, Target target, double own, const Base& base) {
    QString out;
    out.reserve(value.size() + 8);
    bool sizeSeen = false;
    bool afterSlash = false;
    qsizetype at = 0;
    while (at < value.size()) {
        const QChar c = value[at];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = afterString(value, at);
            out += value.mid(at, end - at);
            at = end;
            continue;
        }
        if (c == u'(') {
            const qsizetype end = afterParentheses(value, at);
            out += value.mid(at, end - at);
            at = end;
            continue;
        }
        const bool tokenStart = at == 0 || isTokenBoundary(value[at - 1]);
        const bool numberStart = c.isDigit() ||
                                 (c == u'.' && at + 1 < value.size() && value[at + 1].isDigit()) ||
                                 ((c == u'-' || c == u'+') && at + 1 < value.size() &&
                                  (value[at + 1].isDigit() || value[at + 1] == u'.'));
        if (!tokenStart || !(numberStart || c.isLetter())) {
            if (c == u'/') {
                afterSlash = true;
            } else if (!c.isSpace()) {
                afterSlash = false;
            }
            out += c;
            ++at;
            continue;
        }
        qsizetype end = at;
        if (numberStart) {
            end = at + 1;
            while (end < value.size() && (value[end].isDigit() || value[end] == u'.')) {
                ++end;
            }
        }
        const qsizetype numberEnd = end;
        while (end < value.size() && (isIdentifierCharacter(value[end]) || value[end] == u'%') &&
               !(value[end] == u'.' && numberStart)) {
            ++end;
        }
        const QStringView token = value.mid(at, end - at);
        const bool whole = end == value.size() || isTokenBoundary(value[end]);
        std::optional<QString> replaced;
        const bool isFontSize =
            target == Target::fontSize || (target == Target::font && !sizeSeen && !afterSlash);
        const bool isLineHeight =
            target == Target::lineHeight || (target == Target::font && afterSlash);
        if (whole && !numberStart && isFontSize) {
            if (const auto points = keywordPoints(token, base.parent)) {
                replaced = numberText(*points) + u"pt"_qs;
                sizeSeen = true;
            }
        } else if (whole && numberStart && numberEnd < end) {
            bool ok = false;
            const double number = value.mid(at, numberEnd - at).toDouble(&ok);
            const QStringView unit = value.mid(numberEnd, end - numberEnd);
            if (ok && isFontSize) {
                if (const auto points = pointsOf(number, unit, base.parent, base.root, true)) {
                    replaced = numberText(*points) + u"pt"_qs;
                }
                sizeSeen = true;
            } else if (ok && unit.compare(u"px", Qt::CaseInsensitive) != 0 &&
                       (target == Target::length || isLineHeight)) {
                if (const auto points = pointsOf(number, unit, own, base.root, false)) {
                    replaced = numberText(*points / pointsPerPixel) + u"px"_qs;
                }
            }
        }
        out += replaced ? *replaced : token.toString();
        afterSlash = false;
        at = end;
    }
    return out;
}

// One declaration's property and value.
struct Declaration {
    QString property;  // lower case, trimmed
    QStringView value;
};

// Splits a declaration list at its semicolons, strings, functions and comments minded;
// comments are dropped.
std::vector<Declaration> split(QStringView list, QString& scratch) {
    scratch.clear();
    scratch.reserve(list.size());
    for (qsizetype at = 0; at < list.size();) {
        if (list.mid(at).startsWith(u"/*")) {
            const qsizetype end = list.indexOf(u"*/", at + 2);
            at = end < 0 ? list.size() : end + 2;
            scratch += u' ';
        } else if (list[at] == u'"' || list[at] == u'\'') {
            const qsizetype end = afterString(list, at);
            scratch += list.mid(at, end - at);
            at = end;
        } else {
            scratch += list[at++];
        }
    }
    std::vector<Declaration> declarations;
    const QStringView text(scratch);
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        const QStringView part = text.mid(start, end - start);
        const qsizetype colon = part.indexOf(u':');
        if (colon > 0) {
            declarations.push_back(
                {part.left(colon).trimmed().toString().toLower(), part.mid(colon + 1).trimmed()});
        }
        start = end + 1;
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'"' || c == u'\'') {
            at = afterString(text, at) - 1;
        } else if (c == u'(') {
            at = afterParentheses(text, at) - 1;
        } else if (c == u';') {
            take(at);
        }
    }
    take(text.size());
    return declarations;
}

bool breaksPage(QStringView value) {
    for (const QStringView word : {u"page", u"always", u"left", u"right", u"recto", u"verso"}) {
        if (value.startsWith(word, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// The font size a declaration list states, in points.
std::optional<double> statedFontPoints(const std::vector<Declaration>& declarations,
                                       const Base& base) {
    std::optional<double> points;
    for (const Declaration& declaration : declarations) {
        if (declaration.property != u"font-size" && declaration.property != u"font") {
            continue;
        }
        const Target target = declaration.property == u"font" ? Target::font : Target::fontSize;
        const QString value = rewrittenValue(declaration.value, target, base.parent, base);
        // The first "pt" length of the rewritten value is the size.
        const qsizetype unit = value.indexOf(u"pt");
        if (unit < 0) {
            continue;
        }
        qsizetype begin = unit;
        while (begin > 0 &&
               (value[begin - 1].isDigit() || value[begin - 1] == u'.' ||
                value[begin - 1] == u'e' || value[begin - 1] == u'-' || value[begin - 1] == u'+')) {
            --begin;
        }
        bool ok = false;
        const double number = QStringView(value).mid(begin, unit - begin).toDouble(&ok);
        if (ok) {
            points = number;
        }
    }
    return points;
}

qsizetype afterBlock(QStringView sheet, qsizetype at) {
    return afterClosing(sheet, at, u'{', u'}');
}

enum class Scope { root, body, other };

Scope scopeOf(QStringView prelude) {
    QString selectors = prelude.toString();
    selectors.remove(u"<!--"_qs).remove(u"-->"_qs);
    bool root = false;
    bool body = false;
    for (const QString& selector : selectors.split(u',')) {
        const QString name = selector.trimmed().toLower();
        root = root || name == u"html" || name == u":root";
        body = body || name == u"body";
    }
    return root ? Scope::root : body ? Scope::body : Scope::other;
}

bool holdsRules(QStringView prelude) {
    for (const QStringView rule :
         {u"@media", u"@supports", u"@layer", u"@container", u"@document", u"@-moz-document"}) {
        if (prelude.startsWith(rule, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// Whether the rules of a conditional group hold for a printed page: media queries of the
// print or all type (their features unasked), feature queries and layers; not those for
// screens, widths alone (a page's column is narrower than any desktop) or containers.
bool meetsPrintedPage(QStringView prelude) {
    const QString lower = prelude.toString().toLower();
    if (lower.startsWith(u"@supports") || lower.startsWith(u"@layer")) {
        return true;
    }
    if (!lower.startsWith(u"@media")) {
        return false;
    }
    for (const QString& query : QStringView(lower).mid(6).toString().split(u',')) {
        QString type = query.trimmed();
        if (type.startsWith(u"only ")) {
            type = type.mid(5).trimmed();
        }
        if (type.startsWith(u"print") || type.startsWith(u"all")) {
            return true;
        }
    }
    return false;
}

// Walks the rules of a sheet, nested ones included, handing each rule's prelude and
// declaration block to `rule` and copying everything between them to `out` when given.
class SheetWalk {
  public:
    Base root;   // relative sizes of html and :root rules
    Base body;   // of body rules
    Base other;  // of every other rule
    std::optional<double> rootPoints;
    std::optional<double> bodyPoints;
    unsigned sizedHeadings = 0;

    void measure(QStringView sheet) { walk(sheet, nullptr); }

    QString write(QStringView sheet) {
        QString out;
        out.reserve(sheet.size() + sheet.size() / 8);
        walk(sheet, &out);
        return out;
    }

  private:
    void walk(QStringView sheet, QString* out) {
        qsizetype at = 0;
        qsizetype copied = 0;
        while (at < sheet.size()) {
            const QChar c = sheet[at];
            if (c == u'"' || c == u'\'') {
                at = afterString(sheet, at);
            } else if (c == u'/' && at + 1 < sheet.size() && sheet[at + 1] == u'*') {
                const qsizetype end = sheet.indexOf(u"*/", at + 2);
                at = end < 0 ? sheet.size() : end + 2;
            } else if (c == u';' || c == u'}') {
                ++at;  // the end of a statement such as @import, or a stray brace
                copied = flush(sheet, copied, at, out);
                preludeStart_ = at;
            } else if (c == u'{') {
                const QStringView prelude = sheet.mid(preludeStart_, at - preludeStart_).trimmed();
                const qsizetype end = afterBlock(sheet, at);
                const qsizetype inner = std::max(at + 1, end - (end > at + 1 ? 1 : 0));
                const QStringView content = sheet.mid(at + 1, inner - at - 1);
                if (holdsRules(prelude)) {
                    // Qt reads no conditions: the rules a printed page meets are unwrapped so
                    // that it applies them, the others left out.
                    flush(sheet, copied, preludeStart_, out);
                    if (meetsPrintedPage(prelude)) {
                        const qsizetype outer = preludeStart_;
                        preludeStart_ = 0;
                        walk(content, out);
                        preludeStart_ = outer;
                    }
                } else {
                    flush(sheet, copied, at + 1, out);
                    if (prelude.startsWith(u'@')) {
                        if (out) {
                            *out += content;  // @font-face, @page: left to Qt as they are
                        }
                    } else {
                        rule(prelude, content, out);
                    }
                    flush(sheet, inner, end, out);
                }
                copied = end;
                at = end;
                preludeStart_ = end;
            } else {
                ++at;
            }
        }
        flush(sheet, copied, sheet.size(), out);
    }

    qsizetype flush(QStringView sheet, qsizetype from, qsizetype to, QString* out) const {
        if (out && to > from) {
            *out += sheet.mid(from, to - from);
        }
        return std::max(from, to);
    }

    void rule(QStringView prelude, QStringView content, QString* out) {
        const Scope scope = scopeOf(prelude);
        const Base& base = scope == Scope::root ? root : scope == Scope::body ? body : other;
        if (out) {
            *out += CssLengths::declarations(content, base);
            return;
        }
        QString scratch;
        const auto stated = statedFontPoints(split(content, scratch), base);
        if (stated && scope == Scope::root) {
            rootPoints = stated;
        } else if (stated && scope == Scope::body) {
            bodyPoints = stated;
        }
        if (stated) {
            sizedHeadings |= headingsOf(prelude);
        }
    }

    // The headings a rule's selectors end in, as bits.
    static unsigned headingsOf(QStringView prelude) {
        unsigned headings = 0;
        for (const QStringView selector : prelude.split(u',')) {
            QStringView subject = selector.trimmed();
            const qsizetype last = std::max({subject.lastIndexOf(u' '), subject.lastIndexOf(u'>'),
                                             subject.lastIndexOf(u'+'), subject.lastIndexOf(u'~')});
            subject = subject.mid(last + 1);
            if (subject.size() >= 2 && (subject[0] == u'h' || subject[0] == u'H') &&
                subject[1] >= u'1' && subject[1] <= u'6' &&
                (subject.size() == 2 || !subject[2].isLetterOrNumber())) {
                headings |= 1u << (subject[1].unicode() - u'0');
            }
        }
        return headings;
    }

    qsizetype preludeStart_ = 0;
};

}  // namespace

QString declarations(QStringView list, const Base& base, std::optional<double>* fontPoints) {
    QString scratch;
    const std::vector<Declaration> parts = split(list, scratch);
    const std::optional<double> stated = statedFontPoints(parts, base);
    if (fontPoints) {
        *fontPoints = stated;
    }
    const double own = stated.value_or(base.parent);
    QStringList out;
    out.reserve(static_cast<qsizetype>(parts.size()));
    for (const Declaration& declaration : parts) {
        const QString& property = declaration.property;
        if (property == u"break-before" || property == u"page-break-before" ||
            property == u"break-after" || property == u"page-break-after") {
            const bool before = property.endsWith(u"before");
            if (breaksPage(declaration.value)) {
                out << (before ? u"page-break-before: always"_qs : u"page-break-after: always"_qs);
            }
            continue;
        }
        Target target = Target::length;
        if (property == u"font-size") {
            target = Target::fontSize;
        } else if (property == u"font") {
            target = Target::font;
        } else if (property == u"line-height") {
            target = Target::lineHeight;
        }
        out << property + u": "_qs + rewrittenValue(declaration.value, target, own, base);
    }
    return out.join(u"; "_qs);
}

double headingPoints(int level, double parent) {
    // Browsers' own style sheet: h1 2em, h2 1.5em, h3 1.17em, h4 1em, h5 0.83em, h6 0.67em.
    constexpr double scales[] = {2, 1.5, 1.17, 1, 0.83, 0.67};
    return std::min(parent * scales[std::clamp(level, 1, 6) - 1], maxHeadingPoints);
}

QString styleSheet(QStringView sheet, SheetSizes* sizes) {
    SheetWalk walk;
    walk.measure(sheet);  // the root's size first, then the body's, which may refer to it
    walk.body.root = walk.body.parent = walk.rootPoints.value_or(defaultPoints);
    walk.measure(sheet);
    const double body = walk.bodyPoints.value_or(walk.body.parent);
    walk.other = {walk.body.root, body};
    if (sizes) {
        sizes->body = body;
        sizes->sizedHeadings |= walk.sizedHeadings;
    }
    return walk.write(sheet);
}

void keepStatedSizes(QTextDocument& text) {
    // Ranges first, changed after: changing formats while walking would merge fragments
    // underfoot. Only formats change, so no position moves.
    std::vector<std::pair<int, int>> stated;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.hasProperty(QTextFormat::FontSizeAdjustment) &&
                format.hasProperty(QTextFormat::FontPointSize)) {
                stated.emplace_back(it.fragment().position(), it.fragment().length());
            }
        }
    }
    QTextCursor cursor(&text);
    for (const auto& [position, length] : stated) {
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format = cursor.charFormat();
        format.clearProperty(QTextFormat::FontSizeAdjustment);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

}  // namespace kelvo::CssLengths
