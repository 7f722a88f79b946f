#pragma once

#include "display/Clip.h"
#include "screens/detail/DetailTexts.h"
#include "screens/detail/PriceList.h"

namespace tarvex {

/// The right-hand pane of a drink's page: its name, facts, description tabs and prices.
class DetailPage : public tarvex::Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DetailPage(QQuickItem* parent = nullptr);

    void showItem(const QJsonObject& answer, const PriceList& prices);
    /// Plays the hint when the facts go on below their box.
    void hintAtScrolling();

signals:
    void orderPressed();
    void purchaseOptionsPressed();
    void agingPressed();

private:
    void showName(const QJsonObject& data);
    void showTabs(const QList<DescriptionTab>& tabs);
    void openTab(int position);
    void showPrice(const QString& line, const PriceTexts& texts, const QString& footNote);
    void showOrderArea(const PriceList& prices);
    void showAging(const QString& availability);
};

} // namespace tarvex
