#pragma once

#include <QList>
#include <QString>

namespace tarvex {

/// The fields of a request, in the order in which they are sent.
class FormFields {
public:
    struct Field {
        Field(QString name, QString value);
        Field(QString name, qint64 value);

        QString name;
        QString value;

        bool operator==(const Field&) const = default;
    };

    FormFields() = default;
    FormFields(std::initializer_list<Field> fields);

    /// Reads application/x-www-form-urlencoded text. Of two fields of one name the later holds.
    static FormFields decode(const QByteArray& text);
    QByteArray encode() const;

    /// Replaces the field's value, or appends the field.
    FormFields& set(const QString& name, const QString& value);
    FormFields& set(const QString& name, qint64 value);
    void remove(const QString& name);

    bool contains(const QString& name) const;
    /// The empty text when there is no such field.
    QString value(const QString& name) const;

    bool isEmpty() const { return m_fields.isEmpty(); }
    auto begin() const { return m_fields.begin(); }
    auto end() const { return m_fields.end(); }

    bool operator==(const FormFields&) const = default;

private:
    qsizetype indexOf(const QString& name) const;

    QList<Field> m_fields;
};

} // namespace tarvex
