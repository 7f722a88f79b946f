#pragma once

#include "offline/jsongen/ListRequest.h"

namespace tarvex {

/// The filters that a list offers, with the options that its items have.
class FilterFields {
public:
    explicit FilterFields(const ListRequest& list);

    /// The answer's "fields".
    QJsonArray toJson() const;
    bool offers(int num) const;

    /// The numbers of the appended filters and of the vintage field; 0 where there is none.
    int countryNum() const { return m_countryNum; }
    int typeNum() const { return m_typeNum; }
    int vintageNum() const { return m_vintageNum; }

    /// The option under which an item's value of a value field is found, 0 being that of the empty values.
    std::optional<int> optionIdOf(int num, const QJsonValue& typedValue) const;

    /// Whether the request chooses in any filter, offered or not.
    bool hasChoices() const;
    /// Narrows a query of items to the options that the request chooses.
    void addChoiceCriteria(SelectQuery& items) const;

private:
    struct Option {
        int id = 0;
        QJsonValue text;
        /// For the features of a dish.
        std::optional<bool> exclusive;
        /// For a value field: every way in which this value is stored.
        QList<QJsonValue> storedValues;
    };

    struct Filter {
        int num = 0;
        Field field;
        QList<Option> options;
    };

    void addListField(int num);
    /// Returns the filter's number, or 0 when it would offer no choice.
    int appendTableFieldInfo(const QString& table, const SelectQuery& items);

    QList<Option> singleSelectionOptions(SelectQuery items, const QString& table) const;
    QList<Option> multiSelectionOptions(const Field& field) const;
    QList<Option> valueOptions(int num);

    QList<int> chosenIds(const Filter& filter) const;
    void addValueCriteria(SelectQuery& items, const Filter& filter, const QList<int>& ids) const;

    const ListRequest& m_list;
    const JsonGen& m_gen;
    QList<Filter> m_filters;
    /// By the number of a value field, the ids of its options by how they read.
    QHash<int, QHash<QString, int>> m_optionIds;
    int m_countryNum = 0;
    int m_typeNum = 0;
    int m_vintageNum = 0;
    bool m_hasPairingField = false;
};

} // namespace tarvex
