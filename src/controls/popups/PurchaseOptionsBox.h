#pragma once

#include "shell/GenericPopUp.h"

namespace tarvex {

/// A box of rows to choose from, over a Back button: the formats in which a drink is sold, or what an order does to the
/// bottles. In place of rows it can ask for a confirmation. It shows as soon as it is made.
class PurchaseOptionsBox : public GenericPopUp {
    Q_OBJECT

public:
    struct Option {
        /// Picks the icon: "Shop", "Glass", "Bottle", "Shot", "Premium", or "Choice1" to "Choice4".
        QString kind;
        QString name;
        QString description;
        QString price;
        QString secCurrencyPrice;
        Callback action;
    };

    /// \a closeCallback runs after the box has closed, in whichever way, unless the closer asks for no report.
    explicit PurchaseOptionsBox(const QString& title, Callback closeCallback = {});

    void addOption(const Option& option);
    void setTaxText(const QString& text);
    void askToConfirm(const QString& message, Callback confirmed);

    void closeBox(Backdrop backdrop = Backdrop::Remove, Report report = Report::AsUsual) override;

private:
    Callback m_closeCallback;
};

} // namespace tarvex
