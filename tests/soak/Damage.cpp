/*
 * Damages JSON and file contents, with each choice drawn from the caller's generator, so that the
 * same seed and input give the same damage. damagedFile damages a JSON object through damagedJson
 * or treats it as plain bytes, like other contents.
 */
#include "soak/Damage.h"

#include "base/Json.h"

namespace tarvex::test {

QJsonValue damagedJson(const QJsonValue& value, int rarity, QRandomGenerator& random)
{
    // Undefined depends on where it lands: inserted into an object it removes the key, while an
    // array stores null for it.
    static const QList<QJsonValue> strangers{QJsonValue::Undefined,
                                             QJsonValue::Undefined,
                                             QJsonValue::Null,
                                             true,
                                             false,
                                             0,
                                             -1,
                                             99,
                                             0.5,
                                             2147483647,
                                             -1e300,
                                             "",
                                             "0",
                                             "../../x",
                                             "%s1 <b><img src=x> & \u202e",
                                             QString("long text ").repeated(2000),
                                             QString(5000, u'W'),
                                             QJsonArray(),
                                             QJsonArray{1, "two", QJsonObject()},
                                             QJsonObject(),
                                             QJsonObject{{"id", "x"}}};
    // A member that is not replaced is descended into. The outermost value is never swapped
    // itself, so an object stays an object.
    const auto member = [&](const QJsonValue& original) {
        return random.bounded(rarity) == 0 ? strangers[random.bounded(strangers.size())]
                                           : damagedJson(original, rarity, random);
    };

    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(member(element));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object;
        for (const QString& key : value.toObject().keys())
            object.insert(key, member(value[key]));
        return object;
    }
    return value;
}

QByteArray damagedFile(QByteArray contents, QRandomGenerator& random)
{
    // Two in three JSON objects end here; the third goes on to the damage by bytes.
    if (const auto json = parseJsonObject(contents); json && random.bounded(3) != 0)
        return compactJson(damagedJson(*json, 4, random).toObject());
    // The draws below need a size above zero.
    if (contents.isEmpty())
        return contents;

    // Cases 0 to 2 come up once in six each, the default every second time. Cutting 10 bytes
    // leaves 0 to 9, while wrong bytes keep the length.
    switch (random.bounded(6)) {
    case 0:
        return {};
    case 1:
        return contents.first(random.bounded(contents.size()));
    case 2:
        return "<html>Not what was asked for</html>";
    default:
        for (int wrongBytes = random.bounded(1, 200); wrongBytes > 0; --wrongBytes)
            contents[random.bounded(contents.size())] = char(random.bounded(256));
        return contents;
    }
}

} // namespace tarvex::test
