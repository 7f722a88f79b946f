#pragma once

#include "shell/GenericScreen.h"

namespace tarvex {

class PairingsPanel;

/// The page of one dish or set menu, with its allergens and the wines that go with it.
class MenuDetailScreen : public GenericScreen {
    Q_OBJECT

public:
    MenuDetailScreen();

    bool handleRequestError(AppEvent error) override;

private:
    void preinit() override;
    void init() override;
    void close() override;

    void screen_menudetail_info_loaded(const QJsonObject& answer);
    void screen_menudetail_init_done();
    void screen_menudetail_pairings_loaded();
    void screen_menudetail_leave(int wineId);

    PairingsPanel* m_pairings;
    QJsonObject m_dish;
    bool m_awaitsPairings = false;
    bool m_goingToWine = false;
};

} // namespace tarvex
