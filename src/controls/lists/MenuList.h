#pragma once

#include "controls/lists/TouchList.h"

#include <QJsonObject>

namespace tarvex {

/// What a tile shows of a dish. The texts have passed through RichText::styled.
struct MenuListItem {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString secprice MEMBER secprice)
    Q_PROPERTY(QStringList allergenIcons MEMBER allergenIcons)
    Q_PROPERTY(QUrl image MEMBER image)

public:
    int id = 0;
    QString name;
    QString price;
    QString secprice;
    /// Addresses, one for each allergen that the tile has room for.
    QStringList allergenIcons;
    QUrl image;

    static MenuListItem of(const QJsonObject& dish, bool hidePrices);
};

/// The dishes of one menu type, as tiles in two rows that scroll sideways.
class MenuList : public TouchList {
    Q_OBJECT

public:
    MenuList(const QJsonObject& answer, bool hidePrices);

    /// Replaces the tiles by those of another "list" answer.
    void updateList(const QJsonObject& answer);

signals:
    /// A finger has come down anywhere on the list.
    void touched();

private:
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

    const bool m_hidePrices;
};

} // namespace tarvex
