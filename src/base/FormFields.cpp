/*
 * Holds named text values in order and converts them to and from the encoding of web forms.
 * Lookups go through indexOf(), a linear search for the exact name. set() replaces the value of a
 * name already present, and decode() builds on it, so a decoded form has each name once.
 */
#include "base/FormFields.h"

#include <QUrl>

namespace tarvex {

namespace {

QString unescape(QByteArray text)
{
    // Plus signs become blanks before the escapes are resolved. The other way round, a real plus
    // sent as "%2B" would turn into a blank too.
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
}

} // namespace

FormFields::Field::Field(QString name, QString value)
    : name(std::move(name))
    , value(std::move(value))
{}

FormFields::Field::Field(QString name, qint64 value)
    : Field(std::move(name), QString::number(value))
{}

// The list is taken as it is. If it repeats a name, lookups find the first one.
FormFields::FormFields(std::initializer_list<Field> fields)
    : m_fields(fields)
{}

FormFields FormFields::decode(const QByteArray& text)
{
    FormFields fields;
    // From "a=1&b&a=2" come a with "2" and then b with an empty value. Only the first equals sign
    // divides a pair, so "a=b=c" gives a the value "b=c".
    for (const QByteArray& pair : text.split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals >= 0)
            fields.set(unescape(pair.first(equals)), unescape(pair.sliced(equals + 1)));
        else if (!pair.isEmpty())
            fields.set(unescape(pair), QString());
    }
    return fields;
}

QByteArray FormFields::encode() const
{
    // Not QUrlQuery: it leaves "+" as it is, which a form reader takes for a blank.
    QByteArrayList pairs;
    // "&" and "=" inside names and values are escaped as well, so they cannot be taken for
    // separators.
    for (const auto& [name, value] : m_fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

FormFields& FormFields::set(const QString& name, const QString& value)
{
    // A replaced value keeps its place in the order, and a new name goes to the end.
    if (const qsizetype index = indexOf(name); index >= 0)
        m_fields[index].value = value;
    else
        m_fields.emplaceBack(name, value);
    return *this;
}

FormFields& FormFields::set(const QString& name, qint64 value)
{
    return set(name, QString::number(value));
}

void FormFields::remove(const QString& name)
{
    if (const qsizetype index = indexOf(name); index >= 0)
        m_fields.removeAt(index);
}

bool FormFields::contains(const QString& name) const
{
    return indexOf(name) >= 0;
}

QString FormFields::value(const QString& name) const
{
    const qsizetype index = indexOf(name);
    // A missing name and an empty value look alike here; contains() tells them apart.
    return index >= 0 ? m_fields[index].value : QString();
}

qsizetype FormFields::indexOf(const QString& name) const
{
    for (qsizetype index = 0; index < m_fields.size(); ++index) {
        if (m_fields[index].name == name)
            return index;
    }
    return -1;
}

} // namespace tarvex
