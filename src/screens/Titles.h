#pragma once

#include <QJsonObject>
#include <QString>

// The pieces of the titles that the drinks screens share.
namespace tarvex::Titles {

/// The text of a category or type entry, or the word for wine when it has none.
QString nameOf(const QJsonObject& entry);

/// "<article> from <place>", in the guest's language.
QString fromPlace(const QString& article, const QString& place);

/// \a title, marked as the list by the glass when \a glassList is set in a category of wines.
QString byTheGlass(const QString& title, const QJsonObject& category, bool glassList);

} // namespace tarvex::Titles
