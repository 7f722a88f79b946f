/*
 * Narrows the rows of an answer by chosen options, price, first letters or dish features. Each
 * public filter builds a test for one row and hands it to withRowsThat(), which rebuilds "items"
 * and leaves the answer's other members as they were. Names pass through composedAndTrimmed() and
 * plainCapitals() on both sides of a comparison, so that case and accents drop out.
 */
#include "base/ListFilters.h"

#include "base/Json.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>

namespace tarvex {

namespace {

/// The first \a count characters of a text, as the letter bar knows them.
QString plainCapitals(const QString& text, qsizetype count)
{
    // The cut comes before the replacement, so the result can be longer than count: one "æ"
    // becomes "AE".
    return diacriticsRemove(text.left(count)).toUpper();
}

QString composedAndTrimmed(const QString& text)
{
    // Composing joins a letter and a separate accent mark into one character, the only form that
    // diacriticsRemove() finds in its table.
    return text.trimmed().normalized(QString::NormalizationForm_C);
}

QJsonObject withRowsThat(QJsonObject answer, const std::function<bool(const QJsonObject&)>& pass)
{
    QJsonArray kept;
    for (const QJsonObject& row : records(answer.value("items"))) {
        if (pass(row))
            kept << row;
    }
    answer["items"] = kept;
    return answer;
}

} // namespace

bool PriceRange::contains(double price) const
{
    // Taking 10 % of tax off 22 leaves a hair less than the 20.00 that is shown.
    const double shown = std::round(price * 100) / 100;
    // With bounds 20 and 30, 19.999 is rounded to 20.00 and passes, while 29.999 becomes 30.00 and
    // belongs to the next range.
    return (from == 0 || shown >= from) && (to == 0 || shown < to);
}

QList<int> optionIdsOf(const QJsonObject& row, int fieldNum)
{
    QList<int> ids;
    for (const QString& text : toText(row["field" + QString::number(fieldNum) + "_id"]).split(u',')) {
        // Dropping 0 keeps it free for highlightFeatureId: "4,0,7" gives 4 and 7.
        if (const int id = toInt(text); id != 0)
            ids << id;
    }
    return ids;
}

QString initialOf(const QString& name)
{
    const QString text = composedAndTrimmed(name);
    // A character outside the basic plane takes two UTF-16 units, and half of it would be no
    // letter.
    const qsizetype length = !text.isEmpty() && text.front().isHighSurrogate() ? 2 : 1;
    // The second cut is for ligatures: "Ærø" gives "AE" and is listed under "A".
    return plainCapitals(text, length).left(length);
}

bool beginsWithLetters(const QString& name, const QString& letters)
{
    // The name is cut to the length of the converted letters, so "æ" becomes "AE" and finds both
    // "Aero" and "Ærø".
    const QString wanted = plainCapitals(composedAndTrimmed(letters), letters.size());
    return plainCapitals(composedAndTrimmed(name), wanted.size()).startsWith(wanted);
}

QJsonObject filterElements(const QList<int>& currentFilter, const QJsonObject& answer,
                           const QList<PriceRange>& priceRanges)
{
    QList<int> chosenFields;
    for (const QJsonObject& field : records(answer["fields"])) {
        // value() gives 0 beyond the end of the list, so a field that passes here has a valid
        // index for currentFilter[num] below. Number 0 is left out because it holds the price
        // choice.
        if (const int num = toInt(field["num"]); num > 0 && currentFilter.value(num) > 0)
            chosenFields << num;
    }
    const int priceOption = currentFilter.value(0);
    // A choice beyond the last range filters nothing. Choice 2 reads priceRanges[1].
    const bool byPrice = priceOption > 0 && priceOption <= priceRanges.size();

    return withRowsThat(answer, [&](const QJsonObject& row) {
        const auto hasChoice = [&](int num) { return optionIdsOf(row, num).contains(currentFilter[num]); };
        if (!std::ranges::all_of(chosenFields, hasChoice))
            return false;
        const QJsonValue price = row["price_number"];
        // A row without a price drops out only when a price range is chosen.
        return !byPrice || (!price.isUndefined() && priceRanges[priceOption - 1].contains(toNumber(price)));
    });
}

QJsonObject filterElementsAlphabet(const QString& letter, const QJsonObject& answer)
{
    return withRowsThat(answer, [&](const QJsonObject& row) { return beginsWithLetters(toText(row["name"]), letter); });
}

QJsonObject filterMenuElements(const QSet<int>& chosenFeatures, const QJsonObject& answer, int fieldNum)
{
    return withRowsThat(answer, [&](const QJsonObject& dish) {
        QList<int> features = optionIdsOf(dish, fieldNum);
        if (isTruthy(dish["highlight"]))
            features << highlightFeatureId;
        return std::ranges::all_of(chosenFeatures, [&](int id) { return features.contains(id); });
    });
}

} // namespace tarvex
