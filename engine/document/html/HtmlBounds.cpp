#include "HtmlBounds.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "CssLengths.h"

namespace kelvo::HtmlBounds {

namespace {

// A closing tag matches an open element at most this far down the stack; HTML's own recovery
// for a stray closing tag is to ignore it, which Qt does too.
constexpr std::size_t closeSearchDepth = 32;

constexpr std::array<QStringView, 16> voidElements = {
    u"area", u"base", u"br",    u"col",    u"embed", u"hr",  u"img",      u"input",
    u"link", u"meta", u"param", u"source", u"track", u"wbr", u"basefont", u"frame",
};

// Elements whose tags stand between words: dropping one leaves a space so that the words of
// neighbouring cells or paragraphs stay apart.
constexpr std::array<QStringView, 22> blockElements = {
    u"p",  u"div", u"li", u"ul", u"ol", u"dl", u"dt",  u"dd",    u"tr",         u"td",      u"th",
    u"h1", u"h2",  u"h3", u"h4", u"h5", u"h6", u"pre", u"table", u"blockquote", u"caption", u"br",
};

constexpr std::array<QStringView, 8> tableParts = {
    u"tr", u"td", u"th", u"tbody", u"thead", u"tfoot", u"caption", u"colgroup",
};

// Elements whose content is not markup.
constexpr std::array<QStringView, 4> rawTextElements = {u"script", u"style", u"textarea", u"title"};

template <std::size_t N>
bool isOneOf(const QString& name, const std::array<QStringView, N>& names) {
    return std::find(names.begin(), names.end(), QStringView(name)) != names.end();
}

// Elements Qt's reader does not know, by the name of the one it knows that looks the same;
// empty for every other.
QStringView qtNameOf(const QString& name) {
    if (name == u"del" || name == u"strike") {
        return u"s";
    }
    if (name == u"ins") {
        return u"u";
    }
    return {};
}

bool isNameCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

struct Open {
    QString name;
    bool kept;
    // The font size the style attribute of the element or its nearest ancestor that has one
    // states.
    std::optional<double> points;
};

// The tag with the lengths of its style attribute rewritten; `points` receives the font size
// that attribute states. `fallback`, a declaration, goes into the style when it states no font
// size of its own.
QString withLengthsInPoints(QStringView tag, const CssLengths::Base& base,
                            std::optional<double>& points, const QString& fallback) {
    qsizetype at = 1;
    while (at < tag.size() && isNameCharacter(tag[at])) {
        ++at;
    }
    while (at < tag.size()) {
        while (at < tag.size() && (tag[at].isSpace() || tag[at] == u'/')) {
            ++at;
        }
        const qsizetype nameStart = at;
        while (at < tag.size() && !tag[at].isSpace() && tag[at] != u'=' && tag[at] != u'>' &&
               tag[at] != u'/') {
            ++at;
        }
        const QStringView name = tag.mid(nameStart, at - nameStart);
        while (at < tag.size() && tag[at].isSpace()) {
            ++at;
        }
        if (at >= tag.size() || tag[at] != u'=') {
            if (name.isEmpty()) {
                ++at;  // a stray character, such as the closing ">"
            }
            continue;
        }
        ++at;
        while (at < tag.size() && tag[at].isSpace()) {
            ++at;
        }
        qsizetype valueStart = at;
        qsizetype valueEnd = at;
        const bool quoted = at < tag.size() && (tag[at] == u'"' || tag[at] == u'\'');
        if (quoted) {
            const qsizetype close = tag.indexOf(tag[at], at + 1);
            valueStart = at + 1;
            valueEnd = close < 0 ? tag.size() : close;
            at = close < 0 ? tag.size() : close + 1;
        } else {
            while (at < tag.size() && !tag[at].isSpace() && tag[at] != u'>') {
                ++at;
            }
            valueEnd = at;
        }
        if (name.compare(u"style", Qt::CaseInsensitive) == 0) {
            QString style =
                CssLengths::declarations(tag.mid(valueStart, valueEnd - valueStart), base, &points);
            if (!points && !fallback.isEmpty()) {
                style = style.isEmpty() ? fallback : style + u"; "_qs + fallback;
            }
            // The rewritten value has blanks: an unquoted one gets quotes.
            const QString mark = quoted ? QString() : u"\""_qs;
            return tag.left(valueStart).toString() + mark + style + mark +
                   tag.mid(valueEnd).toString();
        }
    }
    if (fallback.isEmpty()) {
        return tag.toString();
    }
    const qsizetype close = tag.endsWith(u"/>") ? tag.size() - 2 : tag.size() - 1;
    return tag.left(close).toString() + u" style=\""_qs + fallback + u'"' +
           tag.mid(close).toString();
}

class Bounder {
  public:
    explicit Bounder(QStringView html) : html_(html) { out_.reserve(html.size()); }

    QString run() {
        qsizetype at = 0;
        while (at < html_.size()) {
            const qsizetype tag = html_.indexOf(u'<', at);
            if (tag < 0) {
                out_ += html_.mid(at);
                break;
            }
            out_ += html_.mid(at, tag - at);
            at = markup(tag);
        }
        return out_;
    }

  private:
    // Handles what begins with the '<' at `at`; returns where the text goes on.
    qsizetype markup(qsizetype at) {
        const QStringView rest = html_.mid(at);
        if (rest.startsWith(u"<!--")) {
            const qsizetype end = html_.indexOf(u"-->", at + 4);
            return end < 0 ? html_.size() : end + 3;
        }
        const bool closing = rest.startsWith(u"</");
        const qsizetype nameStart = at + (closing ? 2 : 1);
        // A name begins with a letter; "<" before anything else is text.
        qsizetype nameEnd = nameStart;
        if (nameStart < html_.size() && html_[nameStart].isLetter()) {
            while (nameEnd < html_.size() && isNameCharacter(html_[nameEnd])) {
                ++nameEnd;
            }
        }
        if (rest.startsWith(u"<!") || rest.startsWith(u"<?")) {
            const qsizetype end = html_.indexOf(u'>', at);
            const qsizetype stop = end < 0 ? html_.size() : end + 1;
            out_ += html_.mid(at, stop - at);
            return stop;
        }
        if (nameEnd == nameStart) {
            out_ += u'<';
            return at + 1;
        }
        const qsizetype end = tagEnd(nameEnd);
        if (end < 0) {
            return html_.size();  // a tag cut off by the end of the page
        }
        QStringView tag = html_.mid(at, end - at);
        QString name = html_.mid(nameStart, nameEnd - nameStart).toString().toLower();
        QString renamedTag;
        if (const QStringView qtName = qtNameOf(name); !qtName.isEmpty()) {
            renamedTag = tag.left(nameStart - at).toString() + qtName.toString() +
                         tag.mid(nameEnd - at).toString();
            tag = renamedTag;
            name = qtName.toString();
        }
        if (closing) {
            close(name, tag);
            return end;
        }
        const bool kept = open(name, tag);
        if (name == u"style") {
            return styleSheet(end, kept);
        }
        if (isOneOf(name, rawTextElements)) {
            return rawText(name, end, kept);
        }
        return end;
    }

    // Past the '>' that ends the tag whose name ends at `from`, quoted values skipped; -1 when
    // the page ends first.
    qsizetype tagEnd(qsizetype from) const {
        // A quote opens a value only right after "=" (spaces aside), as in HTML: the
        // apostrophe of alt=don't does not.
        QChar quote;
        bool afterEquals = false;
        for (qsizetype at = from; at < html_.size(); ++at) {
            const QChar c = html_[at];
            if (!quote.isNull()) {
                if (c == quote) {
                    quote = QChar();
                }
            } else if ((c == u'"' || c == u'\'') && afterEquals) {
                quote = c;
            } else if (c == u'>') {
                return at + 1;
            }
            if (!c.isSpace()) {
                afterEquals = c == u'=';
            }
        }
        return -1;
    }

    // The content of a script, style, text area or title, up to its closing tag.
    qsizetype rawText(const QString& name, qsizetype from, bool kept) {
        const qsizetype end =
            html_.indexOf(QString(QStringLiteral("</") + name), from, Qt::CaseInsensitive);
        const qsizetype stop = end < 0 ? html_.size() : end;
        if (kept) {
            out_ += html_.mid(from, stop - from);
        }
        return stop;
    }

    // The content of a style element with its lengths in points, up to its closing tag.
    qsizetype styleSheet(qsizetype from, bool kept) {
        const qsizetype end = html_.indexOf(u"</style", from, Qt::CaseInsensitive);
        const qsizetype stop = end < 0 ? html_.size() : end;
        if (kept) {
            out_ += CssLengths::styleSheet(html_.mid(from, stop - from), &sheetSizes_);
        }
        return stop;
    }

    bool open(const QString& name, QStringView tag) {
        closeImplied(name);
        ++elements_;
        bool kept = elements_ <= maxElements && keptDepth_ < maxNesting;
        const bool table = name == u"table";
        if (table) {
            kept = kept && keptTables_ < maxTableNesting;
        } else if (isOneOf(name, tableParts)) {
            kept = kept && droppedTables_ == 0;
        }
        const double parent =
            stack_.empty() ? sheetSizes_.body : stack_.back().points.value_or(sheetSizes_.body);
        std::optional<double> points;
        if (kept) {
            out_ +=
                withLengthsInPoints(tag, {rootPoints_, parent}, points, headingSize(name, parent));
        } else if (isOneOf(name, blockElements)) {
            separate();
        }
        if (isOneOf(name, voidElements) || tag.endsWith(u"/>")) {
            return kept;
        }
        if (name == u"html" && points) {
            rootPoints_ = *points;
        }
        stack_.push_back({name, kept, points ? points : inheritedPoints()});
        keptDepth_ += kept;
        if (table) {
            (kept ? keptTables_ : droppedTables_) += 1;
        }
        return kept;
    }

    // A new paragraph, list item, row or cell ends the open ones it cannot sit in, as in HTML.
    void closeImplied(const QString& name) {
        const bool cell = name == u"td" || name == u"th";
        const bool selfEnding = name == u"p" || name == u"li" || name == u"tr" ||
                                name == u"option" || name == u"dt" || name == u"dd";
        while (!stack_.empty()) {
            const QString& top = stack_.back().name;
            const bool topCell = top == u"td" || top == u"th";
            const bool ends = (selfEnding && top == name) || (cell && topCell) ||
                              (name == u"tr" && topCell) ||
                              (top == u"p" && isOneOf(name, blockElements));
            if (!ends) {
                return;
            }
            pop();
        }
    }

    void close(const QString& name, QStringView tag) {
        const std::size_t reach = std::min(stack_.size(), closeSearchDepth);
        for (std::size_t down = 1; down <= reach; ++down) {
            if (stack_[stack_.size() - down].name == name) {
                const bool kept = stack_[stack_.size() - down].kept;
                for (std::size_t popped = 0; popped < down; ++popped) {
                    pop();
                }
                if (kept) {
                    out_ += tag;
                } else if (isOneOf(name, blockElements)) {
                    separate();
                }
                return;
            }
        }
    }

    // The size a browser gives a heading the page's style sheets do not size, as a
    // declaration; Qt would set it in its own size, whatever the text around it.
    QString headingSize(const QString& name, double parent) const {
        if (name.size() != 2 || name[0] != u'h' || name[1] < u'1' || name[1] > u'6') {
            return {};
        }
        const int level = name[1].unicode() - u'0';
        if (sheetSizes_.sizedHeadings & (1u << level)) {
            return {};
        }
        return u"font-size: "_qs + QString::number(CssLengths::headingPoints(level, parent)) +
               u"pt"_qs;
    }

    std::optional<double> inheritedPoints() const {
        return stack_.empty() ? std::nullopt : stack_.back().points;
    }

    // One space where dropped tags stood between words.
    void separate() {
        if (!out_.isEmpty() && !out_.back().isSpace()) {
            out_ += u' ';
        }
    }

    void pop() {
        const Open& top = stack_.back();
        keptDepth_ -= top.kept;
        if (top.name == u"table") {
            (top.kept ? keptTables_ : droppedTables_) -= 1;
        }
        stack_.pop_back();
    }

    QStringView html_;
    QString out_;
    std::vector<Open> stack_;
    int keptDepth_ = 0;
    int keptTables_ = 0;
    int droppedTables_ = 0;
    int elements_ = 0;
    // What relative sizes resolve against: the page's root and body sizes as its style
    // sheets state them; inside the page, the nearest element whose style states one.
    double rootPoints_ = CssLengths::defaultPoints;
    CssLengths::SheetSizes sheetSizes_;
};

}  // namespace

QString bounded(QStringView html) {
    return Bounder(html).run();
}

}  // namespace kelvo::HtmlBounds
