#pragma once

#include "controls/popups/PurchaseOptionsBox.h"
#include "screens/detail/PriceList.h"
#include "screens/detail/Stock.h"
#include "shell/GenericScreen.h"

namespace tarvex {

class NumPad;

/// Takes the staff through an order, over a drink's page. Each state has a function that shows it:
///
///     order options -> PIN -> PIN check -> quantity ----------------------------------> sending -> result
///                       |                    `-> stock choice <-> confirmation ----------^
///                       `-> offline message            `<-> no-stock message
///
/// The counts of the replies are kept in the selection's articleData, for the next order on the same page.
class OrderDialogue {
public:
    /// The dialogue's waits belong to the step of \a page.
    OrderDialogue(GenericScreen& page, PriceList prices);
    Q_DISABLE_COPY_MOVE(OrderDialogue)

    /// What the order button does.
    void start();
    /// The guest's list of the other formats, from whose rows the staff can order too.
    void showPurchaseOptions();

    /// Ends the dialogue. False when there was no pad, shown or waiting behind a box.
    bool closeNumPad();

private:
    using State = void (OrderDialogue::*)();

    void showOrderOptions();
    PurchaseOptionsBox::Option formatRow(const OrderOption& option);
    void order(Format format);

    void askForPin();
    void checkPin();
    void showOfflineMessage();

    void askForQuantity();
    void checkQuantity();
    QString quantityTitle() const;

    void showStockChoice();
    void checkStockChoice();
    void showConfirmation(const Callback& declined);

    void sendOrder();
    void showResult(const std::optional<StockReply>& reply);

    /// Enters \a state through the overlay, which also keeps a second press from starting anything.
    void goTo(State state, LoadOverlay::Mode mode = LoadOverlay::Mode::Bare);
    /// Leaves the open box for \a state, on the same backdrop.
    void goOnFromBox(State state);
    void waitForServer(const FormFields& request, JsonLoader::Replied replied);
    void showPad();
    bool isGlassware() const;
    int stock() const;
    int stockOpened() const;

    GenericScreen& m_page;
    Main& m_main;
    const PriceList m_prices;

    Live<NumPad> m_numPad;
    /// While it holds, a press on the backdrop ends the dialogue.
    QMetaObject::Connection m_backdropClosesPad;

    Format m_priceType = Format::Base;
    /// The digest of the PIN that was entered last.
    QString m_hashPwd;
    int m_quantity = 0;
    StockChoice m_stockChoice = StockChoice::Uncork;
};

} // namespace tarvex
