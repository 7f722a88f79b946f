#pragma once

#include "display/Clip.h"

#include <QJsonObject>

/// Fills the dish page's skin from an "item" answer.
namespace tarvex::DishPage {

/// A page of text over one of the account's menu backgrounds, rather than the picture of a dish.
bool isTextMenu(const QJsonObject& dish);

/// Of the dish or of the menu background. Empty when there is none.
QUrl pictureAddress(const QJsonObject& dish);

/// Name, description, prices and allergens.
void fill(Clip* page, const QJsonObject& dish, const QJsonObject& settings);

} // namespace tarvex::DishPage
