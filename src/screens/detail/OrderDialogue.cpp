/*
 * Runs a staff order as a chain of states, from the format through the PIN and the quantity to the
 * server's reply. goTo and goOnFromBox show the loading overlay and run the next state behind it;
 * the state lifts the overlay when its pad or box is up. One number pad serves both the PIN and
 * the quantity, and is hidden, not destroyed, during requests and the stock choice. The price
 * type, PIN digest, quantity and stock choice collected on the way end up in the request of
 * sendOrder.
 */
#include "screens/detail/OrderDialogue.h"

#include "base/Text.h"
#include "config/LooseValue.h"
#include "config/UIStrings.h"
#include "controls/NumPad.h"
#include "controls/popups/MessageBox.h"
#include "shell/Util.h"

#include <QCryptographicHash>

namespace tarvex {

using UIStrings::loc;

namespace {

// The names are part of the UI string keys: Opened leads to PUB_Order_StockChoice_Opened_Opt and
// its _Desc. Their order here is the order of the rows.
constexpr std::pair<StockChoice, const char*> stockChoices[] = {{StockChoice::Uncork, "Uncork"},
                                                                {StockChoice::Opened, "Opened"},
                                                                {StockChoice::Finish, "Finish"},
                                                                {StockChoice::FinishUncork, "FinishUncork"}};

} // namespace

OrderDialogue::OrderDialogue(GenericScreen& page, PriceList prices)
    : m_page(page)
    , m_main(Main::getInstance())
    , m_prices(std::move(prices))
{}

// Choosing the format

void OrderDialogue::start()
{
    showTransBkg();
    // The format for an order without a choice of rows. A press on a row replaces it in order().
    m_priceType = m_prices.directOrder();
    goTo(m_prices.orderOptions().isEmpty() ? &OrderDialogue::askForPin : &OrderDialogue::showOrderOptions);
}

void OrderDialogue::showPurchaseOptions()
{
    auto* box = new PurchaseOptionsBox(loc("PUB_PurchaseOptions_Title"));
    for (const Format format : m_prices.purchaseOptions()) {
        PurchaseOptionsBox::Option row = formatRow({format, format, format});
        row.name = loc("PUB_PurchaseOptions_" + row.kind + "_Opt");
        row.description = loc("PUB_PurchaseOptions_" + row.kind + "_Desc");
        box->addOption(row);
    }
    box->setTaxText(m_prices.taxText());
}

void OrderDialogue::showOrderOptions()
{
    auto* box = new PurchaseOptionsBox(loc("PUB_Order_Prices_Title"));
    for (const OrderOption& option : m_prices.orderOptions())
        box->addOption(formatRow(option));
    box->setTaxText(m_prices.taxText());
    m_main.sprLoadScreen->hideLoading();
}

PurchaseOptionsBox::Option OrderDialogue::formatRow(const OrderOption& option)
{
    // A row can show one format, take its price from another and order a third. The row {Glass,
    // Base, Glass} is labelled as a glass, costs the base price and is ordered as Glass.
    const auto [price, secCurrencyPrice] = m_prices.texts(option.pricedAs);
    return {.kind = formatName(option.shownAs),
            .name = formatCaption(option.shownAs),
            .price = price,
            .secCurrencyPrice = secCurrencyPrice,
            .action = [this, option] { order(option.orderedAs); }};
}

void OrderDialogue::order(Format format)
{
    // With stock handling off, a press on a row just closes the list and no order starts.
    if (!m_prices.stockEnabled())
        return m_main.messageBox->closeBox();
    m_priceType = format;
    goOnFromBox(&OrderDialogue::askForPin);
}

// The PIN

void OrderDialogue::askForPin()
{
    destroyDisplayObject(m_numPad);
    m_numPad = new NumPad(m_main.stage.displayListContainer());
    m_numPad->keepCentred();
    m_numPad->doFunction_Cancel = [this] { closeNumPad(); };
    m_numPad->doFunction_Continue = [this] { checkPin(); };
    m_numPad->ask(NumPad::Entry::Pin, loc("PUB_Order_Msg1"), loc("PUB_Order_Msg2"), loc("PUB_Order_Msg3"));
    showPad();
}

void OrderDialogue::checkPin()
{
    const QByteArray pin = m_numPad->displayValue().toLatin1();
    if (pin.isEmpty())
        return m_numPad->setInfoBottomText(loc("PUB_Order_Msg4"));
    // Offline the PIN is not compared, and the dialogue ends with a message. The pad goes first,
    // because nothing leads back to it from there.
    if (Settings::offlineMode) {
        destroyDisplayObject(m_numPad);
        return goTo(&OrderDialogue::showOfflineMessage);
    }

    // The reply has to be a SHA-1 digest in lowercase hex, since toHex writes lowercase and the
    // comparison is exact. The digest is kept for sendOrder, which passes it on as pinhash.
    m_hashPwd = QCryptographicHash::hash(pin, QCryptographicHash::Sha1).toHex();
    waitForServer({{"action", "getpublicpw"}}, [this](const QString& digest) {
        if (digest == m_hashPwd)
            return askForQuantity();
        // waitForServer has hidden the pad, so a wrong PIN needs showPad to bring it back, emptied
        // for another try.
        m_numPad->resetDisplay();
        m_numPad->setInfoBottomText(loc("PUB_Order_Msg5"));
        showPad();
    });
}

void OrderDialogue::showOfflineMessage()
{
    new MessageBox(loc("PUB_Order_Msg17"), loc("PUB_Order_Msg19"));
    m_main.sprLoadScreen->hideLoading();
}

// The quantity

void OrderDialogue::askForQuantity()
{
    // A press on the backdrop under the stock choice closes the pad first, and then leads back here.
    if (!m_numPad)
        return m_main.sprLoadScreen->hideLoading();

    const auto opened = isGlassware() ? std::optional(stockOpened()) : std::nullopt;
    const QString stockText = m_prices.isCountedUnit() ? QString() : Util::stockLeftText(stock(), opened);
    m_numPad->doFunction_Continue = [this] { checkQuantity(); };
    m_numPad->ask(NumPad::Entry::Quantity, quantityTitle(), loc("PUB_Order_Msg7"), stockText);
    showPad();
}

void OrderDialogue::checkQuantity()
{
    // An empty entry also reads as 0 and gets the same message. With a stock of 3, a quantity of 3
    // is sent and 4 is refused. Counted units have no such limit, and for glasses and shots the
    // stock check waits until checkStockChoice.
    m_quantity = m_numPad->displayValue().toInt();
    if (m_quantity == 0) {
        m_numPad->setInfoBottomText(loc("PUB_Order_Msg9"));
    } else if (isGlassware()) {
        // Hidden, not destroyed, because leaving the stock choice returns to this pad.
        m_numPad->setVisible(false);
        goTo(&OrderDialogue::showStockChoice, LoadOverlay::Mode::Opaque);
    } else if (m_prices.isCountedUnit() || m_quantity <= stock()) {
        sendOrder();
    } else {
        m_numPad->setInfoBottomText(loc("PUB_Order_Msg10") + ".\n" + Util::stockLeftText(stock()));
        m_numPad->resetDisplay();
    }
}

QString OrderDialogue::quantityTitle() const
{
    switch (m_priceType) {
    case Format::Unit:
        return toText(m_main.selData.ctData.value("text"));
    case Format::Premium:
        return loc("PUB_PurchaseOptions_Premium_Opt");
    case Format::Shop:
        return loc("PUB_Order_Msg6b");
    case Format::Glass:
        return loc("PUB_Order_Msg6c");
    case Format::Shot:
        return loc("PUB_Order_Msg6d");
    default:
        return loc("PUB_Order_Msg6");
    }
}

// The bottles from which glasses are served

void OrderDialogue::showStockChoice()
{
    auto* box = new PurchaseOptionsBox(loc("PUB_Order_StockChoice_Title"),
                                       [this] { goTo(&OrderDialogue::askForQuantity, LoadOverlay::Mode::Opaque); });
    for (const auto& [choice, name] : stockChoices) {
        const QString key = "PUB_Order_StockChoice_"_L1 + QLatin1StringView(name);
        box->addOption({.kind = "Choice" + QString::number(static_cast<int>(choice)),
                        .name = loc(key + "_Opt"),
                        .description = loc(key + "_Desc"),
                        .action = [this, chosen = choice] {
                            m_stockChoice = chosen;
                            goOnFromBox(&OrderDialogue::checkStockChoice);
                        }});
    }
    m_main.sprLoadScreen->hideLoading();
}

void OrderDialogue::checkStockChoice()
{
    // From here a press on the backdrop no longer ends the dialogue, so the hidden pad is still
    // there for going back to the quantity or for sending. showPad connects the backdrop again.
    QObject::disconnect(m_backdropClosesPad);
    const Callback chooseAgain = [this] { goTo(&OrderDialogue::showStockChoice, LoadOverlay::Mode::Opaque); };
    if (const QStringList lacking = noStockMessage(m_stockChoice, stock(), stockOpened()); !lacking.isEmpty())
        new MessageBox(loc("PUB_Order_Msg13"), lacking.join(u'\n'), chooseAgain);
    else
        showConfirmation(chooseAgain);
    m_main.sprLoadScreen->hideLoading();
}

void OrderDialogue::showConfirmation(const Callback& declined)
{
    const QString key = "PUB_Order_StockChoice_Confirmation_";
    // Msg1 states the quantity, and the texts for the choices are counted on from the enum: a
    // choice with the value 1 gets Msg2.
    const QString message = replaceValues(loc(key + "Msg1"), {QString::number(m_quantity)}) + u'\n'
                            + loc(key + "Msg" + QString::number(static_cast<int>(m_stockChoice) + 1));
    auto* box = new PurchaseOptionsBox(loc(key + "Title"), declined);
    box->askToConfirm(message, [this] { goOnFromBox(&OrderDialogue::sendOrder); });
}

// The order

void OrderDialogue::sendOrder()
{
    const QString unitAction = m_prices.isCountedUnit() ? "countunits" : "remunits";
    FormFields request{{"action", isGlassware() ? actionOf(m_stockChoice) : unitAction},
                       {"ct", m_main.selData.ctId},
                       {"id", m_main.selData.articleId},
                       {"qty", m_quantity},
                       {"purchasecode", static_cast<int>(m_priceType)}};
    if (isGlassware() && m_main.glassList)
        request.set("gl", 1);
    request.set("pinhash", m_hashPwd);
    waitForServer(request, [this](const QString& reply) {
        destroyDisplayObject(m_numPad);
        showResult(StockReply::parse(reply));
        m_main.sprLoadScreen->hideLoading();
    });
}

void OrderDialogue::showResult(const std::optional<StockReply>& reply)
{
    if (!reply) {
        new MessageBox(loc("PUB_Order_Msg15"), loc("PUB_Order_Msg16"));
        return;
    }
    QJsonObject& article = m_main.selData.articleData;
    article["stock"] = reply->units;
    // A reply without an opened count leaves the old one in place.
    if (reply->opened)
        article["stock_opened"] = *reply->opened;

    const QString stockText = Util::stockLeftText(reply->units, reply->opened);
    if (reply->outOfStock)
        new MessageBox(loc("PUB_Order_Msg13"), stockText + ".\n" + loc("PUB_Order_Msg14"));
    else if (m_prices.isCountedUnit())
        new MessageBox(loc("PUB_Order_Msg11"), loc("PUB_Order_Msg12"));
    else
        new MessageBox(loc("PUB_Order_Msg11"), loc("PUB_Order_Msg12") + ".\n" + stockText);
}

bool OrderDialogue::closeNumPad()
{
    if (!m_numPad)
        return false;
    destroyDisplayObject(m_numPad);
    destroyDisplayObject(m_main.transBkg);
    return true;
}

// Getting from state to state

void OrderDialogue::goTo(State state, LoadOverlay::Mode mode)
{
    // A state that returned without lifting the overlay would leave the page covered, which is why
    // askForQuantity lifts it even when the pad is gone.
    m_main.sprLoadScreen->showLoadingDo(m_page.step(), std::bind_front(state, this), mode);
}

void OrderDialogue::goOnFromBox(State state)
{
    m_main.messageBox->closeBox(GenericPopUp::Backdrop::Keep, GenericPopUp::Report::Never);
    goTo(state);
}

void OrderDialogue::waitForServer(const FormFields& request, JsonLoader::Replied replied)
{
    // Needs an existing pad. It stays hidden until the reply handler shows it again, as after a
    // wrong PIN, or destroys it, as after an order.
    m_numPad->setVisible(false);
    m_main.sprLoadScreen->showLoading(LoadOverlay::Mode::Bare);
    m_main.jsonClient.loadStaffAction(request, m_page.step(), std::move(replied));
}

void OrderDialogue::showPad()
{
    // showPad runs several times in one dialogue. Without dropping the former connection, one
    // press on the backdrop could call closeNumPad more than once.
    QObject::disconnect(m_backdropClosesPad);
    m_backdropClosesPad = listen(showTransBkg(), &Clip::pressed, m_numPad, [this] { closeNumPad(); });
    m_numPad->setVisible(true);
    m_numPad->bringToFront();
    m_main.sprLoadScreen->hideLoading();
}

bool OrderDialogue::isGlassware() const
{
    return m_priceType == Format::Glass || m_priceType == Format::Shot;
}

// Read from the selection at each call, so it has the count that the last reply stored.
int OrderDialogue::stock() const
{
    return toInt(m_main.selData.articleData.value("stock"));
}

int OrderDialogue::stockOpened() const
{
    return toInt(m_main.selData.articleData.value("stock_opened"));
}

} // namespace tarvex
