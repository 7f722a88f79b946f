/*
 * Decides which prices of a drink are shown, how they read and what can be ordered at them, from
 * the "data" and "settings" of the answer. A format counts as priced when its number field is
 * above zero, a test that has and firstPresent carry to the methods that choose formats. The
 * choices depend on the selection's category, the answer's own type and the glass list. The
 * methods just read what the constructor stored.
 */
#include "screens/detail/PriceList.h"

#include "config/LooseValue.h"
#include "config/UIStrings.h"

namespace tarvex {

using UIStrings::loc;
using enum Format;

namespace {

QString priceKey(Format format)
{
    // Base gives price and Glass gives price_glass. Callers append _number or _text, and put sec
    // in front for the second currency.
    return format == Base ? "price" : "price_" + formatName(format).toLower();
}

bool countsUnits(CategoryType type)
{
    return type == CategoryType::UnitsWithoutMap || type == CategoryType::Units;
}

} // namespace

QString formatName(Format format)
{
    // The names follow the order of the enum, whose values have to start at 1: Glass, at index 2,
    // has the value 3.
    static constexpr const char* names[] = {"", "Shop", "Glass", "Bottle", "Shot", "Unit", "Premium"};
    return names[static_cast<int>(format) - 1];
}

QString formatCaption(Format format)
{
    return loc("PUB_" + formatName(format) + "_Price");
}

PriceList::PriceList(const QJsonObject& answer, CategoryType category, bool glassList)
    : m_data(answer["data"].toObject())
    , m_settings(answer["settings"].toObject())
    , m_category(category)
    , m_answerType(categoryTypeOf(answer))
    , m_glassList(glassList)
{}

bool PriceList::isCountedUnit() const
{
    return countsUnits(m_category);
}

PriceTexts PriceList::texts(Format format) const
{
    if (setting("hideprice"))
        return {};
    const auto textOf = [this](const QString& key) {
        return toNumber(m_data[key + "_number"]) > 0 ? toText(m_data[key + "_text"]) : QString();
    };
    return {textOf(priceKey(format)), textOf("sec" + priceKey(format))};
}

QString PriceList::taxText() const
{
    if (!setting("vatinfo"))
        return {};
    return loc(setting("vatincluded") ? "PUB_Vat_Included" : "PUB_Vat_NotIncluded");
}

QString PriceList::mainFootNote() const
{
    if (setting("hideprice") || toText(m_data["price_text"]).isEmpty())
        return {};
    const bool byTheGlass = m_glassList || m_answerType == CategoryType::Spirits;
    const Format format = byTheGlass ? Glass : countsUnits(m_answerType) ? Unit : Bottle;
    // A main price that has a text but no number above zero keeps its caption and goes without the
    // tax note.
    return has(Base) ? footNote(format) : formatCaption(format);
}

std::optional<Format> PriceList::secondPrice() const
{
    if (setting("hideprice"))
        return std::nullopt;
    if (m_category == CategoryType::Wines)
        return firstPresent({m_glassList ? Bottle : Glass});
    if (m_category == CategoryType::Spirits)
        return firstPresent({Premium, Shot, Bottle});
    return std::nullopt;
}

QString PriceList::footNote(Format format) const
{
    QStringList notes{formatCaption(format), taxText()};
    notes.removeAll(QString());
    return notes.join(". ");
}

QList<Format> PriceList::purchaseOptions() const
{
    QList<Format> formats;
    if (m_category == CategoryType::Wines && has(Shop))
        formats << Shop;
    if (m_category == CategoryType::Spirits && has(Bottle))
        formats << Bottle;
    // Without a premium price, the shot is on the page itself.
    if (m_category == CategoryType::Spirits && has(Shot) && has(Premium))
        formats << Shot;
    return formats;
}

QList<OrderOption> PriceList::orderOptions() const
{
    const auto present = [this](Format format) { return has(format); };
    // Fewer than two priced formats leave nothing to choose. The empty list makes
    // OrderDialogue::start go straight to the PIN with directOrder.
    if (std::ranges::count_if(std::array{Base, Shop, Glass, Bottle, Shot, Premium}, present) < 2)
        return {};

    const auto plain = [](Format format) { return OrderOption{format, format, format}; };
    // In the glass list and for spirits the base price is ordered as Glass, which leads the
    // dialogue on to the stock choice.
    const Format baseOrder = m_glassList || m_answerType == CategoryType::Spirits ? Glass : Base;
    QList<OrderOption> options;
    // A wine outside the glass list with a base and a shop price gets two rows: Bottle, at the
    // base price and ordered as Base, and Shop. The unpriced Glass row is dropped below.
    if (m_category == CategoryType::Spirits)
        options = {{Glass, Base, baseOrder}, plain(Premium), plain(Shot), plain(Bottle)};
    else if (m_category == CategoryType::Wines && m_glassList)
        options = {plain(Bottle), {Glass, Base, baseOrder}, plain(Shop)};
    else if (m_category == CategoryType::Wines)
        options = {{Bottle, Base, baseOrder}, plain(Glass), plain(Shop)};
    options.removeIf([this](const OrderOption& option) { return !has(option.pricedAs); });
    return options;
}

Format PriceList::directOrder() const
{
    // A wine with just a glass price has neither shop, bottle nor base, and is ordered as Glass.
    // With just a base price, outside the glass list, it is ordered as Base.
    if (m_category == CategoryType::Wines)
        return firstPresent({Shop, Bottle}).value_or(m_glassList || !has(Base) ? Glass : Base);
    if (m_category == CategoryType::Spirits)
        return firstPresent({Premium, Shot, Bottle}).value_or(Glass);
    return isCountedUnit() ? Unit : Base;
}

bool PriceList::setting(const QString& key) const
{
    return isTruthy(m_settings[key]);
}

bool PriceList::has(Format format) const
{
    return toNumber(m_data[priceKey(format) + "_number"]) > 0;
}

std::optional<Format> PriceList::firstPresent(std::initializer_list<Format> formats) const
{
    // The order of the list is the order of preference: from Premium, Shot and Bottle, a drink
    // without a premium price yields Shot if that is priced.
    const auto found = std::ranges::find_if(formats, [this](Format format) { return has(format); });
    return found == formats.end() ? std::nullopt : std::optional(*found);
}

} // namespace tarvex
