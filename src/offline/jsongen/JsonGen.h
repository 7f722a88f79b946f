#pragma once

#include "config/CategoryType.h"
#include "config/DbNames.h"
#include "config/SettingsFiles.h"
#include "offline/OfflineAnswers.h"
#include "offline/PhpHelper.h"

#include <QJsonArray>

namespace tarvex {

/// Throws OfflineError when the request lacks the parameter.
QString requiredParameter(const FormFields& request, const QString& name);

struct Category {
    int id = 0;
    /// The table of its items. Empty when there is no such category.
    QString table;
    CategoryType type{};

    bool isMenu() const { return table == DbNames::TBL_Menu_List; }
    bool countsStock() const;
    bool hasCountries() const { return !isMenu() && type != CategoryType::UnitsWithoutMap; }
    /// The look-up table of its types.
    const QString& typeTable() const { return isMenu() ? DbNames::TBL_Menu_Type : DbNames::TBL_Type; }
    /// The folder of its pictures, relative to the storage directory.
    QString imagePath() const;
    /// The folder of one kind of picture. The food menu keeps all kinds together.
    QString picturePath(const QString& kind) const { return isMenu() ? imagePath() : imagePath() + u'/' + kind; }

    SelectQuery activeItems() const;
    /// Narrows a query of its items to those of which there is a unit in store.
    void addStockCriteria(SelectQuery& items) const;
};

/// What every generator starts from: the request, with the data base and the content texts set to its language.
struct JsonGen {
    /// The parameters that the request must have.
    enum class Needs { Nothing, Language, LanguageAndCategory };

    JsonGen(OfflineDb& db, const FormFields& request, const ContentTexts& texts, QDate today, Needs needs);

    /// Whether the parameter is "1".
    bool flag(const QString& parameter) const { return request.value(parameter) == u'1'; }
    /// The tag whose list is asked for, or 0.
    int tagId() const;
    bool tagHidesPrices() const;

    Category readCategory(int id) const;
    /// Orders a query of items by their types, and returns the expression of the type's name.
    QString orderByType(SelectQuery& items, const QString& typeTable) const;

    /// \a text, or when that is empty the look-up row's name in the base language.
    QJsonValue orBaseLanguage(const QJsonValue& text, const QString& table, int id) const;
    /// The name of an item of the request's category in the base language.
    QJsonValue baseLanguageName(int itemId) const;

    /// A stored year and month as four digits, when it lies after the present month.
    std::optional<QString> agingUntil(const QJsonValue& stored) const;

    /// Adds "sec<stem>_number" and "sec<stem>_text" when the account shows a second currency.
    void addSecondaryPrice(QJsonObject& item, const QString& stem, double price) const;

    OfflineDb& db;
    const FormFields& request;
    const ContentTexts& texts;
    const CustomSettings& settings;
    QDate today;
    /// 0 when the request names no language that the copy knows by its code.
    int langId = 0;
    /// The request's category, for the queries that need one.
    Category category;
};

} // namespace tarvex
