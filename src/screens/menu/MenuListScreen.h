#pragma once

#include "screens/menu/MenuFeatures.h"
#include "shell/GenericScreen.h"

namespace tarvex {

class MenuList;

/// The dishes of one menu type as picture tiles, with filters by feature and a switch for the language of their names.
/// The tiles and both choices are kept for the way back from a dish.
class MenuListScreen : public GenericScreen {
    Q_OBJECT

public:
    MenuListScreen();

    void aboutToGoBack() override { hideList(); }

private:
    void preinit() override;
    void init() override;
    void close() override;

    void dishesLoaded(const QJsonObject& answer);
    void prepareBars();
    /// The screen is displayed when all such pictures have loaded or failed.
    void awaitPicture(Picture* holder, const QUrl& address);

    QString barTitle() const;
    void addFeatureButtons();
    void addLanguageButton();
    void addList();
    void reveal();

    void pressFeature(const MenuFeature& feature);
    void switchLanguage();
    void tickChosenFeatures();
    void nameShownLanguage();
    void filterDishes();
    void updateHandHint();

    void openDish(int id);
    void hideList();
    MenuList* list() const;

    QList<MenuFeature> m_features;
    int m_awaitedPictures = 0;
    bool m_goingToDish = false;
};

} // namespace tarvex
