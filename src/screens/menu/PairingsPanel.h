#pragma once

#include "base/Clock.h"
#include "display/Picture.h"

namespace tarvex {

class BeverageList;
class GenericButton;
class GenericScreen;

/// The button that offers a dish's wines, and the panel in which they slide over the page. It lies on top of the
/// screen, whose step() owns every move.
class PairingsPanel : public Clip {
    Q_OBJECT

public:
    /// \a leave runs when the guest has chosen a wine and the panel has gone.
    PairingsPanel(GenericScreen* screen, std::function<void(int wineId)> leave);

    /// Where the list shows that it is loading a page.
    QQuickItem* listSpinner() const { return part<QQuickItem>("mcListBottomSpinnerIcon"); }
    void showSpinner(bool shown) { part<QQuickItem>("mcSpinnerIcon")->setVisible(shown); }

    /// Takes the list in, and slides the button in.
    void offer(BeverageList* list);

private:
    enum class State { Moving, Offered, Open };

    void showButton();
    void open();
    void slideIn();
    void shut(std::optional<int> wineId);
    void after(Duration delay, Callback next);

    GenericScreen* const m_screen;
    const std::function<void(int wineId)> m_leave;
    GenericButton* m_button;
    Picture* m_blurredPage;
    Clip* m_backdrop;
    Clip* m_panel;
    Live<BeverageList> m_list;
    double m_buttonX;
    double m_panelX;
    State m_state = State::Moving;
};

} // namespace tarvex
