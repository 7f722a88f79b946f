#pragma once

#include "config/Settings.h"
#include "controls/lists/TouchList.h"

#include <QImage>

namespace tarvex {

struct MenuTypeItem {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString articles MEMBER articles)
    Q_PROPERTY(QImage thumbnail MEMBER thumbnail)

public:
    int id = 0;
    QString text;
    /// How many dishes the type has.
    QString articles;
    QImage thumbnail;
};

/// The types of the menu, as a column of picture tiles down the right edge of the screen.
class MenuTypeList : public TouchList {
    Q_OBJECT

public:
    explicit MenuTypeList(const QList<MenuTypeItem>& types)
        : TouchList("MenuTypeListSkin", Qt::Vertical)
    {
        setObjectName("menuTypeList");
        setPosition({Settings::appResolution.width() - width(), Settings::topBarHeight});
        setRows(types);
    }
};

} // namespace tarvex
