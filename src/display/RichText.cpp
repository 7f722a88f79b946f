/*
 * Rebuilds incoming text as markup instead of editing it in place. filter() passes the text
 * between recognised tags, and the tags worth keeping, to a Writer, which escapes the one and
 * balances the other with a stack of open names. styled(), sized() and colored() all start from
 * that filtered result.
 */
#include "display/RichText.h"

#include <QColor>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace tarvex::RichText {

namespace {

constexpr int largestFontSize = 200;
constexpr qsizetype deepestNesting = 32;

const QStringList keptTags{"b", "strong", "i", "em", "u", "p", "ul", "ol", "li", "font", "span"};

/// Dropped silently. Anything else between angle brackets is taken for text: "<dry>" is a word, not a tag.
const QStringList droppedTags =
    QString("a abbr audio base big blockquote body center code div embed form h1 h2 h3 h4 h5 h6 head hr html iframe "
            "image img input link meta object pre s script small source strike style sub sup svg table tbody td "
            "textformat th thead title tr video")
        .split(u' ');

/// The size and colour that a tag's attributes ask for, as a style attribute.
QString styleOf(const QString& attributes)
{
    // Takes both size="20" and font-size: 20px. The second is what styleOf() itself writes, so
    // another pass finds it again. The lookbehind refuses names that merely end in size, such as
    // data-size.
    static const QRegularExpression size(R"((?:font-size\s*:|(?<![\w-])size\s*=)\s*["']?(\d+))",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression color(R"((?<![\w-])color\s*[:=]\s*["']?(#?\w+))",
                                          QRegularExpression::CaseInsensitiveOption);
    QString style;
    // No match, or a number too large for an int, reads as 0 and sets no size; 300 is cut to 200.
    if (const int pixels = size.match(attributes).captured(1).toInt(); pixels > 0)
        style += "font-size:" + QString::number(std::min(pixels, largestFontSize)) + "px;";
    if (const QColor ink = QColor::fromString(color.match(attributes).captured(1)); ink.isValid())
        style += "color:" + ink.name() + ";";
    return style.isEmpty() ? QString() : " style=\"" + style + "\"";
}

QString escapedText(QString text)
{
    // An ampersand that already begins an entity stays, so a second pass does not escape it again:
    // "Q&A" becomes "Q&amp;A" and then no longer changes.
    static const QRegularExpression bareAmpersand(
        R"(&(?!(?:[a-zA-Z][a-zA-Z0-9]{1,8}|#\d{1,7}|#[xX][0-9a-fA-F]{1,6});))");
    static const QRegularExpression lineBreak(R"(\r\n?|\n)");
    return text.replace(bareAmpersand, "&amp;").replace(u'<', "&lt;").replace(u'>', "&gt;").replace(lineBreak, "<br>");
}

class Writer {
public:
    void addText(const QString& text)
    {
        // The line breaks with which an editor lays out its lists and paragraphs are not the author's.
        const bool isLayout = m_afterBlock && text.trimmed().isEmpty();
        if (!isLayout)
            m_html += escapedText(text);
    }

    void addTag(const QString& tag, bool closes, const QString& attributes)
    {
        m_afterBlock = tag == "br" || tag == "p" || tag == "ul" || tag == "ol" || tag == "li";
        const QString name = tag == "font" ? "span" : tag;
        if (tag == "br") {
            m_html += "<br>";
        } else if (closes) {
            // Closes what was opened inside as well: a closing b with an i still open writes the
            // closing i first. A closing tag that matches nothing open is dropped.
            if (const qsizetype depth = m_open.lastIndexOf(name); depth >= 0)
                closeDownTo(depth);
        } else if (m_open.size() < deepestNesting) {
            // An li directly inside an li means that the first was left open. In a nested list the
            // innermost open tag is ul or ol, so the outer item stays open.
            if (name == "li" && m_open.endsWith("li"))
                closeDownTo(m_open.size() - 1);
            m_html += u'<' + name + (name == "span" ? styleOf(attributes) : QString()) + u'>';
            m_open << name;
        }
    }

    QString finish()
    {
        closeDownTo(0);
        return m_html;
    }

private:
    void closeDownTo(qsizetype depth)
    {
        while (m_open.size() > depth)
            m_html += "</" + m_open.takeLast() + u'>';
    }

    QString m_html;
    QStringList m_open;
    // Whether the last kept tag was a break, paragraph or list tag. Adding text does not reset it.
    bool m_afterBlock = false;
};

} // namespace

QString filter(const QString& html)
{
    static const QRegularExpression anyTag(R"(<(/?)([a-zA-Z][a-zA-Z0-9]*+)((?:[\s/][^<>]*+)?)>)");
    Writer writer;
    qsizetype written = 0;
    for (const QRegularExpressionMatch& match : anyTag.globalMatch(html)) {
        const QString tag = match.captured(2).toLower();
        const bool isKept = tag == "br" || keptTags.contains(tag);
        // Skipping here leaves the start of the pending text where it was, so the unknown tag
        // joins the next stretch and is escaped with it.
        if (!isKept && !droppedTags.contains(tag))
            continue;
        writer.addText(html.sliced(written, match.capturedStart() - written));
        if (isKept)
            writer.addTag(tag, match.capturedLength(1) > 0, match.captured(3));
        written = match.capturedEnd();
    }
    writer.addText(html.sliced(written));
    return writer.finish();
}

QString styled(const QString& html)
{
    // Styled text knows only the entities that markup itself needs.
    static const QRegularExpression otherEntity("&(?!amp;|lt;|gt;|quot;)#?\\w+;");
    // StyledText has no em. Exact replacement is enough, as filter() writes these tags in lower
    // case and without attributes.
    const QString filtered = filter(html).replace("<em>", "<i>").replace("</em>", "</i>");
    QString result;
    qsizetype written = 0;
    for (const QRegularExpressionMatch& entity : otherEntity.globalMatch(filtered)) {
        result += filtered.sliced(written, entity.capturedStart() - written);
        // Escaping again matters for an entity such as &#60;, which decodes to a bare angle
        // bracket.
        result += QTextDocumentFragment::fromHtml(entity.captured()).toPlainText().toHtmlEscaped();
        written = entity.capturedEnd();
    }
    return result + filtered.sliced(written);
}

QString sized(const QString& html, int size)
{
    // filter() has dropped any closing span without a partner, so nothing inside ends this one
    // early. Sizes set inside still win.
    return "<span style=\"font-size:" + QString::number(size) + "px;\">" + filter(html) + "</span>";
}

QString colored(const QString& html, Rgb color)
{
    return "<span style=\"color:" + QColor::fromRgb(color).name() + ";\">" + filter(html) + "</span>";
}

} // namespace tarvex::RichText
