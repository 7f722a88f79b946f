#pragma once

#include "offline/jsongen/JsonGen.h"

namespace tarvex {

/// A field's type code. A copy may hold further codes, whose values are passed on as stored.
enum class FieldType {
    Text = 1,
    LongText = 2,
    Selection = 3,
    MultiSelection = 4,
    FixedSelection = 5,
    Picture = 6,
    Integer = 7,
    Price = 8,
    Date = 9,
    Classification = 10,
    AlcoholContent = 12,
    FixedMultiSelection = 13,
    FixedChoice = 14,
    Surcharge = 15,
    Decimal = 16,
    SharedMultiSelection = 17,
};

struct FieldFeatures {
    /// The value is chosen from a look-up table.
    bool sel = false;
    /// Several are, through a relation table.
    bool multisel = false;
    /// The look-up table serves all categories.
    bool noct = false;
};

FieldFeatures getFieldFeatures(FieldType type);

/// Something that a category records about its items.
struct Field {
    int id = 0;
    /// The column of the item table, or of its translations.
    QString column;
    FieldType type{};
    /// Null when it has none in the query language.
    QJsonValue label;
    /// The id of the field whose value selects this one's, or 0.
    int dependsOn = 0;
    /// Its place in a list row; 0 when it has none.
    int listOrder = 0;
    bool isTab = false;

    FieldFeatures features() const { return getFieldFeatures(type); }
    /// The look-up table of a selection, and otherwise the column.
    QString name() const { return features().sel ? tableNameFromField(column) : column; }
    bool isNumeric() const;
};

/// The key of a field's value in a request or an answer.
QString fieldKey(int num);

enum class FieldOrder { List, DetailPage };

/// All fields of the request's category.
QList<Field> readFields(const JsonGen& gen, FieldOrder order);

/// The expression of a field's value in a query of items: for a single selection, the name of what is chosen.
QString joinFieldValue(const JsonGen& gen, SelectQuery& items, const Field& field);

/// A stored value as an answer carries it. Numeric fields give a number or a formatted text, and null for no value.
QJsonValue typedFieldValue(const JsonGen& gen, const Field& field, const QJsonValue& stored);

/// Narrows a query that has joined a multiple selection's look-up table to the rows of the request's category.
void addLookupCategoryCriteria(const JsonGen& gen, SelectQuery& query, const Field& field);

/// What an item has chosen in a multiple selection.
struct ChosenValues {
    QList<int> ids;
    /// One for each id; empty where the query language has none.
    QStringList texts;

    QString joinedIds() const;
    QString joinedTexts() const;
    /// Fills the empty texts from the base language.
    ChosenValues withBaseLanguage(const JsonGen& gen, const Field& field) const;
};

/// By item id. An item that has chosen nothing has no entry.
QHash<int, ChosenValues> readChosenValues(const JsonGen& gen, const Field& field, const QList<int>& itemIds);

} // namespace tarvex
