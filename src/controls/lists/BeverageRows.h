#pragma once

#include "controls/lists/ListItem.h"

#include <QColor>
#include <QJsonObject>
#include <QUrl>

namespace tarvex {

/// The texts are empty when there is no such price or it is hidden.
struct PriceColumn {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
    Q_PROPERTY(QString secprice MEMBER secprice CONSTANT)

public:
    /// Empty without a price.
    QString icon;
    QString price;
    QString secprice;
};

/// One drink as its row shows it. Pictures other than the thumbnail are regions of the theme's atlas.
struct BeverageRow {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(bool loadingbox MEMBER loadingbox CONSTANT)
    Q_PROPERTY(bool itemdetail MEMBER itemdetail CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString infolist MEMBER infolist CONSTANT)
    Q_PROPERTY(tarvex::PriceColumn column1 MEMBER column1 CONSTANT)
    Q_PROPERTY(tarvex::PriceColumn column2 MEMBER column2 CONSTANT)
    Q_PROPERTY(tarvex::PriceColumn column3 MEMBER column3 CONSTANT)
    Q_PROPERTY(QString background READ background CONSTANT)
    Q_PROPERTY(QString placeholder MEMBER placeholder CONSTANT)
    Q_PROPERTY(QColor indicator_color MEMBER indicator_color CONSTANT)
    Q_PROPERTY(QUrl image MEMBER image CONSTANT)

public:
    QString background() const { return itemdetail ? ListItem::LIST_ITEM_DETAIL_BKG : ListItem::LIST_ITEM_BKG; }

    int id = 0;
    /// The empty slot at the end of the list while a page loads.
    bool loadingbox = false;
    /// The thumbnail is the square detail picture.
    bool itemdetail = false;
    /// Both have passed through RichText::filter.
    QString name;
    QString infolist;
    PriceColumn column1;
    PriceColumn column2;
    PriceColumn column3;
    QString placeholder;
    QColor indicator_color = QColor::fromRgb(ListItem::defaultIndicatorColor);
    QUrl image;
};

/// What a row depends on besides its item.
struct BeverageRowRules {
    /// The answer whose "fields" and "typenum" describe the items, also those of a search or a later page.
    QJsonObject listAnswer;
    int ctId = 0;
    /// The type of every wine, unless the answer says where each wine has its own.
    int typeId = 0;
    bool glassList = false;
    bool hidePrices = false;
};

QList<BeverageRow> buildBeverageRows(const QJsonValue& items, const BeverageRowRules& rules);

} // namespace tarvex
