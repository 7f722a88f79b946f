#pragma once

#include "support/Guest.h"

// On a drink's page.
namespace tarvex::test {

/// Opens the page as a row of the current category's list would.
inline Guest& openDrink(Guest& guest, int articleId)
{
    guest.main().selData.articleId = articleId;
    // The same screen would otherwise stay, which no list ever asks of it.
    if (guest.screen() == Screens::Detail)
        guest.back();
    return guest.open(Screens::Detail);
}

/// Types on the number pad, and presses Continue.
inline Guest& enterDigits(Guest& guest, const QString& digits)
{
    for (const QChar digit : digits)
        guest.tapPart(QString("btnNum") + digit);
    return guest.pressPart("btnContinue");
}

inline Guest& enterPin(Guest& guest)
{
    return enterDigits(guest, "2468");
}

} // namespace tarvex::test
