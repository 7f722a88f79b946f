/*
 * Answers a list request, whole or by pages. The request is read into a ListRequest, the filters
 * are built from it, and both decide which entries are read. Paging then cuts views out of those
 * entries: one page becomes the item rows, while totals, initials and the price range come from
 * everything from the first requested row on.
 */
#include "offline/jsongen/Generators.h"
#include "offline/jsongen/ListRows.h"

#include <algorithm>

namespace tarvex {

using namespace DbNames;

namespace {

struct Paging {
    size_t fromRow = 0;
    /// 0 is no limit.
    int pageSize = 0;

    /// Nothing when the list is delivered whole.
    static std::optional<Paging> of(const JsonGen& gen)
    {
        // Both sides must agree: the request says that it can handle pages, and the account has
        // them switched on.
        if (!gen.flag("pagsupport") || !gen.settings.isOn("EnablePagedList"))
            return std::nullopt;
        // A negative or missing start counts as 0. The first page and later ones have separate
        // sizes, chosen by whether the start is above 0.
        const int fromRow = std::max(toInt(gen.request.value("fromrow")), 0);
        const QJsonValue size = gen.settings.getCustomSetting(fromRow > 0 ? "PagedList_Load" : "PagedList_Initial");
        return Paging{static_cast<size_t>(fromRow), std::max(toInt(size), 0)};
    }

    // A start beyond the end is cut to the list's size, since a subspan may not begin past it; the
    // result is then empty.
    ListEntries remainderOf(ListEntries list) const { return list.subspan(std::min(fromRow, list.size())); }

    ListEntries pageOf(ListEntries list) const
    {
        // The size is compared first because a view can't be asked for more entries than it has.
        const ListEntries remainder = remainderOf(list);
        return pageSize > 0 && std::cmp_less(pageSize, remainder.size()) ? remainder.first(pageSize) : remainder;
    }
};

QJsonArray priceTiers(const CustomSettings& settings)
{
    QJsonArray tiers;
    // "10,20" gives 10 and 20. Empty parts are kept by the split, so even an empty setting yields
    // one entry.
    for (const QString& tier : toText(settings.getCustomSetting("PriceTiers")).split(u','))
        tiers << toInt(tier);
    return tiers;
}

void addFieldNumbers(QJsonObject& answer, const FilterFields& filters)
{
    for (const auto& [key, num] : {std::pair{"vintage_field"_L1, filters.vintageNum()},
                                   {"typenum"_L1, filters.typeNum()},
                                   {"countrynum"_L1, filters.countryNum()}}) {
        // Numbers of 0 are left out, so a missing key means that there is no such field.
        if (num > 0)
            answer[key] = num;
    }
}

void addLanguage(QJsonObject& answer, OfflineDb& db, const QString& stem, int langId)
{
    answer[stem + "_code"] = db.getQueryValueById(TBL_Lang, FLD_Lang_Code, langId);
    answer[stem + "_name"] = db.getQueryValueById(TBL_Lang, TBL_Lang, langId);
}

} // namespace

QJsonObject jsonGenList(const JsonGen& gen)
{
    const ListRequest list(gen);
    const FilterFields filters(list);
    // The remainder and the page below are views into this list, so it must stay alive and
    // unchanged until the answer is built.
    const QList<ListEntry> entries = readListEntries(list, filters);

    // The totals of a later page leave out the rows before it.
    const std::optional<Paging> paging = Paging::of(gen);
    // Without paging, the default starts at row 0 with no limit, so both views cover the whole
    // list. With 250 entries, a start of 100 and a page size of 50, the remainder and total are
    // 150 and the page has 50.
    const ListEntries remainder = paging.value_or(Paging()).remainderOf(entries);
    const QJsonArray items = listRows(list, filters, paging.value_or(Paging()).pageOf(entries));
    const auto total = static_cast<qint64>(remainder.size());

    QJsonObject answer{{"fields", filters.toJson()},
                       {"items", items},
                       {"count", items.size()},
                       {"pricetiers", priceTiers(gen.settings)},
                       {"hideprice", list.hidePrice},
                       {"initials", initialsOf(remainder, paging ? InitialsOrder::ByName : InitialsOrder::AsListed)},
                       {"longlist", paging && paging->pageSize < total},
                       {"fonts", gen.db.getFontSizes("list")}};
    addFieldNumbers(answer, filters);
    if (paging)
        answer["pagedlist"] = QJsonObject{{"total", total}, {"shown", paging->pageSize}};

    // A narrowed list only reports whether it came out empty. The price range and general price
    // settings go with lists that aren't narrowed.
    if (filters.hasChoices() || requestedPriceRange(gen.request)) {
        answer["emptyquery"] = items.isEmpty();
    } else {
        answer["pricerange"] = priceRangeOf(paging || list.priceField ? remainder : ListEntries());
        answer["generaloutdoorsurcharge"] = gen.settings.getCustomSetting("GeneralOutdoorSurcharge");
        answer["withsecondaryprices"] = gen.settings.withSecondaryPrices();
    }

    if (list.showAltLangButton) {
        // The stem forms the keys, here "altlanguage_code" and "altlanguage_name". The base
        // language is the alternative to the request's own.
        addLanguage(answer, gen.db, "altlanguage", gen.db.baseLanguage());
        addLanguage(answer, gen.db, "currentlanguage", gen.langId);
    }
    return answer;
}

} // namespace tarvex
