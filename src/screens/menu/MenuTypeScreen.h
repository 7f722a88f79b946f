#pragma once

#include "shell/GenericScreen.h"

namespace tarvex {

class MenuTypeList;
class SlideShow;

/// The first screen of the food menu: the menu's types in a column of picture tiles, beside a slide show of its dishes.
class MenuTypeScreen : public GenericScreen {
    Q_OBJECT

public:
    WayBack wayBack(const QString& targetScreen) const override;

private:
    void preinit() override;
    void init() override;

    void requestTypes();
    void typesLoaded(const QJsonObject& answer);
    void loadSheet(const Callback& failed);
    void buildList(const QImage& sheet);
    void loadPictureSide();
    void showDefaultPicture();
    void bringToLife();
    void chooseType(int id);
    void openType(const QJsonObject& type, Snapshot snapshot);
    void showNotFound();

    QList<QJsonObject> types() const;

    MenuTypeList* m_list = nullptr;
    /// Null when the default picture stands in its place.
    Live<SlideShow> m_slideShow;
};

} // namespace tarvex
