#pragma once

#include "offline/jsongen/JsonGen.h"

// One generator for each data query. They throw OfflineError.
namespace tarvex {

/// The audio, video and display settings.
QJsonObject jsonGenAvSettings(const JsonGen& gen);

/// The content languages that guests are offered.
QJsonObject jsonGenLang(const JsonGen& gen);

/// The categories, each with the tree of continents, countries and types by which its items are reached.
QJsonObject jsonGenType(const JsonGen& gen);

/// A list of drinks or dishes, or one page of it, with its filters.
QJsonObject jsonGenList(const JsonGen& gen);

/// One article, for its detail page.
QJsonObject jsonGenItem(const JsonGen& gen);

/// The types of the food menu, and the pictures of its slide show.
QJsonObject jsonGenMenuType(const JsonGen& gen);

} // namespace tarvex
