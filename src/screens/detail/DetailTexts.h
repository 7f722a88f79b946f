#pragma once

#include "shell/SelDataHeap.h"

#include <QDate>

#include <optional>

// What a drink's page says, from the "item" answer.
namespace tarvex {

FormFields itemQuery(const SelDataHeap& selection, bool glassList);

/// Nothing when the page keeps the title of the list.
std::optional<QString> detailTitle(const SelDataHeap& selection, bool glassList);

/// The labelled facts, one a line, as rich text.
QString informationList(const QJsonObject& answer);

struct DescriptionTab {
    QString label;
    QString text;
};

/// In their order, those without a text included.
QList<DescriptionTab> descriptionTabs(const QJsonObject& answer);

/// When a drink that ages until \a aging, a YYMM, can be had. Nothing when it can be had \a today.
std::optional<QString> availabilityText(const QString& aging, QDate today);

} // namespace tarvex
