/*
 * Carries out staff requests that count or move bottles and answers with the resulting stock as a
 * short text. The action's name is turned into a movement, the request is checked against the
 * account's PIN, and the movement is applied to one article in the working copy. A reply is given
 * only after the commit succeeded; a request that is turned down gets an empty one.
 */
#include "server/StaffActions.h"

#include "server/WorkingCopy.h"

#include <QCryptographicHash>

namespace tarvex::demo {

namespace {

/// What an action needs from the cellar, and does to it.
struct Movement {
    int unitsTaken = 0;
    int openedNeeded = 0;
    int openedChange = 0;

    // Decides whether the reply carries a second count.
    bool concernsOpenedBottles() const { return openedNeeded != 0 || openedChange != 0; }
};

/// The quantity of a glassware action counts glasses, so it moves one bottle at most.
std::optional<Movement> movementOf(const QString& action, int quantity)
{
    // An action without changes only reports counts. "remopenuncork" replaces an opened bottle by
    // a fresh one, so it needs one opened but leaves their number as it is.
    const std::pair<QString, Movement> movements[] = {
        {"remunits", {.unitsTaken = quantity}},
        {"countunits", {}},
        {"uncork", {.unitsTaken = 1, .openedChange = 1}},
        {"countglassware", {.openedNeeded = 1}},
        {"remopen", {.openedNeeded = 1, .openedChange = -1}},
        {"remopenuncork", {.unitsTaken = 1, .openedNeeded = 1}},
    };
    for (const auto& [name, movement] : movements) {
        if (name == action)
            return movement;
    }
    return std::nullopt;
}

/// Empty for an account without a PIN, which accepts no action.
QString pinDigest(const Account& account)
{
    const QByteArray pin = account.setting("staffPin").toLatin1();
    return pin.isEmpty() ? QString() : QCryptographicHash::hash(pin, QCryptographicHash::Sha1).toHex();
}

/// One article's rows in the two stock tables.
struct Shelf {
    // A reference, so the copy has to outlive the shelf.
    WorkingCopy& copy;
    int category;
    int article;

    bool articleExists() const
    {
        // A table name cannot be bound as a parameter. It is quoted instead, with quotes inside it
        // doubled.
        QString table = copy.run("SELECT tabla FROM categoria WHERE ID = ?", {category}).toString();
        return copy.run("SELECT 1 FROM \"" + table.replace(u'"', "\"\"") + "\" WHERE ID = ?", {article}).toBool();
    }

    int count(const QString& table) const
    {
        return copy.run("SELECT unidades FROM " + table + where, {category, article}).toInt();
    }

    /// Gives the new count.
    int change(const QString& table, int difference) const
    {
        const int units = count(table) + difference;
        if (difference != 0) {
            // Deleting first makes the insert work whether or not the article had a row.
            copy.run("DELETE FROM " + table + where, {category, article});
            copy.run("INSERT INTO " + table + " (ID_categoria, ID_articulo, unidades) VALUES (?, ?, ?)",
                     {category, article, units});
        }
        return units;
    }

    static constexpr auto where = " WHERE ID_categoria = ? AND ID_articulo = ?";
};

QString applyMovement(const Shelf& shelf, const Movement& movement)
{
    // Both counts are checked before either changes, so no movement is half applied.
    const bool inStock =
        shelf.count("almacen") >= movement.unitsTaken && shelf.count("almacen_abiertas") >= movement.openedNeeded;
    // An empty movement turns the changes below into plain counts.
    const Movement applied = inStock ? movement : Movement();

    QString reply = inStock ? "" : "NOSTK:";
    reply += QString::number(shelf.change("almacen", -applied.unitsTaken));
    // Asks the requested movement, so the reply keeps its form without stock. Uncorking with 3
    // closed and 1 opened gives "2;2"; with none closed it gives "NOSTK:0;1".
    if (movement.concernsOpenedBottles())
        reply += u';' + QString::number(shelf.change("almacen_abiertas", applied.openedChange));
    return reply;
}

} // namespace

QString staffReply(const Account& account, const FormFields& fields)
{
    const QString action = fields.value("action");
    QString digest = pinDigest(account);
    if (action == "getpublicpw")
        return digest;

    const int quantity = fields.value("qty").toInt();
    const auto movement = movementOf(action, quantity);
    // A negative quantity would add units, and text that is no number converts to 0. Without the
    // test for an empty digest, an empty "pinhash" would match an account that has no PIN.
    if (!movement || quantity <= 0 || digest.isEmpty() || fields.value("pinhash") != digest)
        return {};

    WorkingCopy copy(account.database());
    const Shelf shelf{copy, fields.value("ct").toInt(), fields.value("id").toInt()};
    if (!shelf.articleExists())
        return {};
    const QString reply = applyMovement(shelf, *movement);
    return copy.commit() ? reply : QString();
}

} // namespace tarvex::demo
