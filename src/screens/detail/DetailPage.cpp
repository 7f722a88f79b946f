/*
 * Fills the page of one drink from the answer to a detail request and passes button presses on as
 * signals. showItem sets the name, the facts, the tabs and the price, and then shows either when
 * an aging drink will be available or the area for ordering. The helpers find their text fields
 * and panes by names put together from a stem and a number or price line, so these names have to
 * match those in the skin.
 */
#include "screens/detail/DetailPage.h"

#include "config/LooseValue.h"
#include "config/Settings.h"
#include "config/UIStrings.h"
#include "controls/HandHint.h"
#include "controls/buttons/DetailButtons.h"
#include "display/RichText.h"

namespace tarvex {

using UIStrings::loc;

namespace {

constexpr int tabCount = 3;

/// The classic theme's font runs smaller.
int fontSize(const QString& field)
{
    // A stored size of 12 becomes 13 in the classic theme.
    return Settings::fontSizes.detail[field] + (Settings::isClassicTheme() ? 1 : 0);
}

TextField asLabel(TextField field, const QString& sizeKey)
{
    return field.setSize(fontSize(sizeKey)).setColor(Settings::themeDetailLabelsColor);
}

TextField asText(TextField field, const QString& sizeKey)
{
    return field.setSize(fontSize(sizeKey)).setColor(Settings::themeDefaultTextColor);
}

QString numbered(const QString& part, int position)
{
    return part + QString::number(position);
}

} // namespace

DetailPage::DetailPage(QQuickItem* parent)
    : Clip(parent)
{
    setSkin("DetailPageSkin");
    part<OrderButton>("mcBtnOrder")->doFunction = [this] { emit orderPressed(); };
    part<PurchaseOptionsButton>("mcBtnPurchaseOpt")->doFunction = [this] { emit purchaseOptionsPressed(); };
    part("mcBtnAging")->onPress(this, [this] { emit agingPressed(); });
    part("mcInfo")->onPress(this, [this] { part<HandHint>("mcHand")->stop(); });
}

void DetailPage::showItem(const QJsonObject& answer, const PriceList& prices)
{
    const QJsonObject data = answer["data"].toObject();
    showName(data);
    asText(part("mcInfo")->textField("txtScrollingText"), "txtItemInfo").setHtml(informationList(answer));
    // The page has three tabs, so further descriptions are cut off.
    showTabs(descriptionTabs(answer).mid(0, tabCount));

    if (!toText(data["price_text"]).isEmpty())
        showPrice("Price", prices.texts(Format::Base), prices.mainFootNote());
    // The two areas exclude each other: a drink that is still aging gets no order button and no
    // second price from here.
    if (const auto availability = availabilityText(toText(data["aging"]), Clock::now().date()))
        showAging(*availability);
    else
        showOrderArea(prices);
}

void DetailPage::hintAtScrolling()
{
    const Clip* facts = part("mcInfo");
    // The height of the text depends on its content, so this has to run after showItem. Facts that
    // fit into their pane get no hint.
    if (facts->textField("txtScrollingText")->height() > facts->height())
        part<HandHint>("mcHand")->play();
}

void DetailPage::showName(const QJsonObject& data)
{
    const QString name = RichText::filter(toText(data["name"]));
    const QString vintage = toText(data["vintage"]);
    const TextField line = asLabel(textField("txtName"), "txtName");
    const int maxWidth = Settings::detailScreenNameMaxTextWidth[Settings::iPadVersion ? 0 : 1];
    line->setWidth(maxWidth);
    line.setHtml(name);
    if (name.isEmpty() || vintage.isEmpty())
        return;

    const int vintageSize = Settings::fontSizes.detail["txtName"] - Settings::detailScreenVintageSmallerBy;
    line.setHtml(name + u' ' + RichText::sized(vintage, vintageSize));
    // The implicit width is what the text would take without the limit set above. If name and
    // vintage together exceed it, the name gets the line to itself and the vintage moves to its
    // own field.
    if (line->property("implicitWidth").toDouble() > maxWidth) {
        line.setHtml(name);
        textField("txtVintage").setText(vintage).setSize(vintageSize).setColor(Settings::themeDetailLabelsColor);
    }
}

// Positions count from 1 and the list from 0. A description without a text keeps its position: if
// only the second and third have one, tab 3 is opened first, then tab 2, which stays open.
void DetailPage::showTabs(const QList<DescriptionTab>& tabs)
{
    // Backwards, so that the first tab with a text is the one left open.
    for (auto position = static_cast<int>(tabs.size()); position > 0; --position) {
        const auto& [label, text] = tabs[position - 1];
        if (text.isEmpty())
            continue;
        auto* tab = part<TabButton>(numbered("mcTab", position));
        tab->buttonTextField().setText(label).setSize(fontSize("txtTabX"));
        tab->doFunction = [this, position] { openTab(position); };
        tab->setVisible(true);
        asText(part(numbered("mcDesc", position))->textField("txtScrollingText"), "txtDesc").setHtml(text);
        part("mcTabs")->setVisible(true);
        // openTab copies the title from the button, so the label has to be set before this.
        openTab(position);
    }
}

void DetailPage::openTab(int position)
{
    auto* tab = part<TabButton>(numbered("mcTab", position));
    tab->highlight();
    asLabel(textField("txtDescTitle"), "txtDescTitle").setText(tab->buttonTextField().text());
    // Goes through all the panes, so that the one open before is hidden.
    for (int pane = 1; pane <= tabCount; ++pane)
        part(numbered("mcDesc", pane))->setVisible(pane == position);
}

// The line goes into the field names: "SecondPrice" fills txtSecondPrice,
// txtSecCurrencySecondPrice and txtSecondPriceFootNote.
void DetailPage::showPrice(const QString& line, const PriceTexts& texts, const QString& footNote)
{
    asLabel(textField("txt" + line), "txtPriceX").setText(texts.price);
    asLabel(textField("txtSecCurrency" + line), "txtSecCurrencyPriceX").setText(texts.secCurrencyPrice);
    asText(textField("txt" + line + "FootNote"), "txtPriceFootNoteX").setText(footNote);
}

void DetailPage::showOrderArea(const PriceList& prices)
{
    part("mcOrder")->setLabel("normal_mode");
    part("mcBtnOrder")->setVisible(prices.stockEnabled());
    part("mcBtnPurchaseOpt")->setVisible(!prices.purchaseOptions().isEmpty());
    const auto format = prices.secondPrice();
    if (format)
        showPrice("SecondPrice", prices.texts(*format), prices.footNote(*format));

    auto* icon = part<QQuickItem>("mcPremiumIcon");
    // Without a second price the optional is empty and equals no format, so the icon is hidden.
    icon->setVisible(format == Format::Premium);
    // A negative x puts the icon to the left of its parent's edge: a width of 20 and a separation
    // of 5 give -25, which leaves a gap of 5.
    icon->setX(-icon->width() - Settings::detailScreenSecondPriceIconSeparation);
}

void DetailPage::showAging(const QString& availability)
{
    part("mcOrder")->setLabel("aging_mode");
    textField("txtAging").setText(loc("PUB_Item_Aging_Title"));
    textField("txtQuestion").setText(loc("PUB_Item_Aging_Question"));
    textField("txtAvailable").setText(availability);
}

} // namespace tarvex
