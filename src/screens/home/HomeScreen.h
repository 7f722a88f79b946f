#pragma once

#include "shell/GenericScreen.h"

namespace tarvex {

/// The resting screen: the sleeve picture, waiting for a guest's tap or the staff's long press. It is the root of the
/// history, and fetches the account's switches each time that it is shown.
class HomeScreen : public GenericScreen {
    Q_OBJECT

public:
    HomeScreen();

    bool handleRequestError(AppEvent error) override;

private:
    void preinit() override;
    void init() override;

    void applyAvSettings(const QJsonObject& answer);
    void showSleeve();
    void awaitPresses();
    void startGuestFlow();

    Picture* m_sleeve;
    /// There is no sleeve picture, so the screen is only passed through.
    bool m_skipHome = false;
    Timer m_longPress;
};

} // namespace tarvex
