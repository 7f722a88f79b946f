/*
 * Answers a data query by finding its name in a fixed table, building a JsonGen with what that
 * entry needs and running the entry's function on it. The texts of the result are then brought
 * into Unicode NFC. An OfflineError thrown along the way ends in answerQuery(), which returns its
 * info in place of the JSON.
 */
#include "offline/OfflineAnswers.h"

#include "offline/OfflineError.h"
#include "offline/jsongen/Generators.h"

namespace tarvex {

namespace {

struct Generator {
    QStringView query;
    JsonGen::Needs needs;
    QJsonObject (*generate)(const JsonGen&);
};

constexpr Generator generators[] = {
    {u"avsettings", JsonGen::Needs::Nothing, jsonGenAvSettings},
    {u"lang", JsonGen::Needs::Nothing, jsonGenLang},
    {u"type", JsonGen::Needs::Language, jsonGenType},
    {u"menutype", JsonGen::Needs::Language, jsonGenMenuType},
    {u"list", JsonGen::Needs::LanguageAndCategory, jsonGenList},
    {u"item", JsonGen::Needs::LanguageAndCategory, jsonGenItem},
};

const Generator& generatorFor(const QString& query)
{
    for (const Generator& generator : generators) {
        if (generator.query == query)
            return generator;
    }
    throw OfflineError{"Unknown query: " + query};
}

// Declared ahead because it and withComposedMembers() call each other to descend through nested
// objects and arrays.
std::optional<QJsonValue> composed(const QJsonValue& value);

template <typename Container>
std::optional<QJsonValue> withComposedMembers(const Container& container)
{
    // The copy is made at the first member that changes, and later changes go into it at the same
    // index. This works because values are replaced while the number and order of members stay the
    // same. The keys of an object are not normalized.
    std::optional<Container> changed;
    for (qsizetype i = 0; i < container.size(); ++i) {
        if (const auto member = composed(*(container.begin() + i))) {
            if (!changed)
                changed = container;
            *(changed->begin() + i) = *member;
        }
    }
    return changed ? std::optional<QJsonValue>(*changed) : std::nullopt;
}

/// Nothing when every text in the value is in NFC already, which spares nearly every answer a copy.
std::optional<QJsonValue> composed(const QJsonValue& value)
{
    if (value.isObject())
        return withComposedMembers(value.toObject());
    if (value.isArray())
        return withComposedMembers(value.toArray());
    // A number, a boolean or null gives an empty text here, which equals its normalized form, so
    // such values count as unchanged.
    const QString text = value.toString();
    const QString normalized = text.normalized(QString::NormalizationForm_C);
    return normalized == text ? std::nullopt : std::optional<QJsonValue>(normalized);
}

QJsonObject normalizeAllStrings(const QJsonObject& answer)
{
    return composed(answer).value_or(answer).toObject();
}

} // namespace

OfflineAnswer answerQuery(OfflineDb& db, const FormFields& request, const ContentTexts& texts, QDate today)
{
    try {
        const Generator& generator = generatorFor(requiredParameter(request, "query"));
        const JsonGen gen(db, request, texts, today, generator.needs);
        OfflineAnswer answer{.json = normalizeAllStrings(generator.generate(gen))};
        if (generator.generate == jsonGenType)
            answer.currencyPattern = toText(gen.settings.getCustomSetting("CurrencyPattern"));
        return answer;
    } catch (const OfflineError& error) {
        return {.errorInfo = error.info};
    }
}

} // namespace tarvex
