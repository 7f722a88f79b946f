/*
 * Small text helpers that take a text and return a changed one, without shared state. Accents are
 * replaced by way of a fixed table, one UTF-16 unit at a time.
 */
#include "base/Text.h"

namespace tarvex {

namespace {

struct PlainSpelling {
    QStringView accented;
    QStringView plain;
};

// Every letter of a left-hand group turns into the whole right-hand text, which is why each
// ligature has an entry of its own.
constexpr PlainSpelling plainSpellings[] = {
    {u"àáâãäå", u"a"},  {u"ÀÁÂÃÄÅ", u"A"},  {u"èéêë", u"e"}, {u"ÈÉÊË", u"E"}, {u"ìíîï", u"i"}, {u"ÌÍÎÏ", u"I"},
    {u"ðòóôõöø", u"o"}, {u"ÐÒÓÔÕÖØ", u"O"}, {u"ùúûü", u"u"}, {u"ÙÚÛÜ", u"U"}, {u"ýÿ", u"y"},   {u"ÝŸ", u"Y"},
    {u"ç", u"c"},       {u"Ç", u"C"},       {u"ñ", u"n"},    {u"Ñ", u"N"},    {u"š", u"s"},    {u"Š", u"S"},
    {u"ž", u"z"},       {u"Ž", u"Z"},       {u"æ", u"ae"},   {u"Æ", u"AE"},   {u"œ", u"oe"},   {u"Œ", u"OE"},
};

// The result may point at the argument itself, so the letter must outlive it.
QStringView plainSpelling(const QChar& letter)
{
    // ASCII letters are never in the table and skip the search.
    if (letter.unicode() >= 0x80) {
        for (const auto& [accented, plain] : plainSpellings) {
            if (accented.contains(letter))
                return plain;
        }
    }
    return {&letter, 1};
}

} // namespace

QString replaceValues(QString text, const QStringList& values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        text = replaceFirst(std::move(text), "%s" + QString::number(i + 1), values[i]);
    return text;
}

QString replaceFirst(QString text, const QString& before, const QString& after)
{
    if (const qsizetype at = text.indexOf(before); at >= 0)
        text.replace(at, before.size(), after);
    return text;
}

QString zeroPad(int number, int width)
{
    // A number wider than the field is not cut: 7 in width 3 gives "007", 1234 in width 3 stays
    // "1234".
    return QString::number(number).rightJustified(width, u'0');
}

QString str_limit(const QString& text, int limit, const QString& end)
{
    // With limit 10 and "..." the room is 7. "Red wine" has 8 characters, is cut to "Red wi", then
    // back to the blank, and becomes "Red...".
    const qsizetype room = limit - end.size();
    if (text.size() <= room)
        return text;
    QString piece = text.left(std::max<qsizetype>(room - 1, 0));
    // Without a blank the cut may fall inside a surrogate pair, whose first half is then dropped.
    if (const qsizetype blank = piece.lastIndexOf(u' '); blank >= 0)
        piece.truncate(blank);
    else if (!piece.isEmpty() && piece.back().isHighSurrogate())
        piece.chop(1);
    return piece + end;
}

QString capitalize(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only a blank starts a word, so "jean-luc" becomes "Jean-luc". The other letters keep
        // their case.
        if (i == 0 || text[i - 1] == u' ')
            text[i] = text[i].toUpper();
    }
    return text;
}

QString diacriticsRemove(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar& letter : text)
        result += plainSpelling(letter);
    return result;
}

} // namespace tarvex
